// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window reaches "Exercícios": the field's context menu, and the
// inspector's "Criar exercício" on the latest match, which the window keeps the scene,
// the options and the seed of so that the exercise can play it again.
#include <QAction>
#include <QMenu>

#include "exercicios/criar_exercicio.h"
#include "simulation/registro_partida.h"
#include "simulation/tabela_de_opcoes.h"
#include "ui/qt/campo.h"
#include "ui/qt/dialogos.h"
#include "ui/qt/exercicios/janela_exercicios.h"
#include "ui/qt/form1.h"
#include "ui/qt/inspetor/inspetor_busca.h"

namespace tardomil {

void TForm1::LigaExercicios() {
    auto* acao = new QAction(campo_);
    acao->setObjectName(QStringLiteral("AcaoExercicios"));
    connect(acao, &QAction::triggered, this, [this] { AbreExercicios(); });
    campo_->findChild<QMenu*>(QStringLiteral("MenuDoCampo"))->addAction(acao);
}

TJanelaExercicios& TForm1::AbreExercicios() {
    if (!exercicios_) exercicios_ = std::make_unique<TJanelaExercicios>();
    exercicios_->show();
    exercicios_->raise();
    exercicios_->activateWindow();
    return *exercicios_;
}

// The controls as the match reads them at its start; the clock it starts at is the
// seed, which random moves read again later, so that only a match without them replays.
void TForm1::GuardaOrigem(const TVariantePlanejador& variante) {
    auto origem = std::make_unique<TOrigemDaPartida>();
    origem->Cena = LinhasConfiguracao();
    for (const TOpcao& opcao : TabelaDeOpcoes()) {
        if (const auto* caixa = std::get_if<TNaCaixa>(&opcao.Alvo))
            origem->Opcoes.Caixas[caixa->Qual] = Marcada(caixa->Qual);
        else if (const auto* controle = std::get_if<TNoControle>(&opcao.Alvo))
            origem->Opcoes.Controles[controle->Qual] = Posicao(controle->Qual);
    }
    origem->Opcoes.Timeout = TextoTimeout();
    origem->Opcoes.Variante = variante;
    origem->Opcoes.VarianteEscolhida = true;
    origem->Semente = RelogioMs();
    origem_ = std::move(origem);
}

void TForm1::CriaExercicioDaBusca(int32_t busca, int32_t escolha) {
    auto criado = CriaExercicio(origem_ ? *origem_ : TOrigemDaPartida{}, *registro_, busca, escolha);
    if (const auto* erro = std::get_if<std::string>(&criado)) {
        QMessageBox* caixa = CriaCaixaDeMensagem(*inspetor_, QString::fromStdString(*erro), QMessageBox::Information);
        caixa->setWindowModality(Qt::WindowModal);
        caixa->open();
        return;
    }
    AbreExercicios().Abre(std::get<TExercicio>(std::move(criado)));
}

}  // namespace tardomil
