// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTime>

#include "exercicios/criar_exercicio.h"
#include "relatos/filme_campo.h"
#include "simulation/aguarda.h"
#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"
#include "simulation/tabela_de_opcoes.h"
#include "ui/qt/arquivo_configuracao.h"
#include "ui/qt/barra_de_rolagem.h"
#include "ui/qt/campo.h"
#include "ui/qt/campo_numerico.h"
#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/dialogos.h"
#include "ui/qt/exercicios/janela_exercicios.h"
#include "ui/qt/form2.h"
#include "ui/qt/inspetor/inspetor_busca.h"
#include "ui/qt/inspetor/sinais_registro.h"
#include "ui/qt/planejamento/janela_planejamento.h"
#include "ui/qt/texto_exato.h"
#include "world/erro.h"
#include "world/texto_configuracao.h"

namespace tardomil {

TForm1::TForm1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(756, 488);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    CriaControles();
    LigaInspetor();
    LigaExercicios();
    LigaImagens();
    LigaIdioma();
    Traduz();
    FormCreate();
    form2_ = std::make_unique<TForm2>(this);
}

// Defined here, where the types held by unique_ptr are complete. Members go in reverse order, so
// condutor_ ends its commands first.
TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    TimeOutEdit->setText(QString::fromStdString(std::string(TimeoutDaTabela().Padrao)));
    LimpaCampo();
}

// --- Handlers ---

namespace {

// An error of the window's own (a file that cannot be read or written), shown as a
// command's error is. The text by value: the command outlives the call that makes it,
// and a reference would dangle once the box opens (simulation/tarefa.h says why).
// cppcheck-suppress passedByValue
TComando<void> CaixaDeErro(std::string mensagem) { co_await MostraErro(mensagem); }

}  // namespace

bool TForm1::PartidaEmCurso() const { return condutor_.EmCurso(partida_); }

void TForm1::BStartClick() {
    // One match at a time: a press during a match leaves it running alone.
    if (PartidaEmCurso()) return;
    OpcoesPartida opcoes;
    opcoes.Registro = registro_.get();
    opcoes.Variante = planejamento_->Escolha().Variante();
    GuardaOrigem(opcoes.Variante);
    ComecaFilme();
    partida_ = condutor_.Executa(tardomil::BStartClick(*this, opcoes));
    // A match of an empty text ends at once, before its record begins.
    if (!PartidaEmCurso()) filmando_ = false;
}

void TForm1::BtnSalvarClick() { condutor_.Executa(tardomil::BtnSalvarClick(*this, RegistroDaAtualizacao())); }

void TForm1::BtnAbrirClick() { PedeArquivo(CriaDialogoParaAbrir(*this), &TForm1::AbreArquivo); }

void TForm1::PedeArquivo(QFileDialog* criado, void (TForm1::*usa)(const QString&)) {
    QPointer<QFileDialog> dialogo = criado;
    // The dialog deletes itself once closed, and the conductor may hold this callback until newer
    // entries end, hence the QPointer and the check.
    condutor_.Abre(*dialogo, &QDialog::finished, [this, dialogo, usa] {
        if (!dialogo) return;
        if (const std::optional<QString> arquivo = ArquivoEscolhido(*dialogo)) (this->*usa)(*arquivo);
    });
}

void TForm1::AbreArquivo(const QString& arquivo) {
    Memo1->clear();
    try {
        Memo1->setPlainText(LeArquivoDeConfiguracao(arquivo));
    } catch (const EErro& e) {
        condutor_.Executa(CaixaDeErro(e.Mensagem()));
        return;
    }
    condutor_.Executa(AtualizarCampo(*this, RegistroDaAtualizacao()));
}

void TForm1::Button1Click() { PedeArquivo(CriaDialogoParaSalvar(*this), &TForm1::SalvaArquivo); }

void TForm1::SalvaArquivo(const QString& arquivo) {
    try {
        GravaArquivoDeConfiguracao(arquivo, TextoExato(*Memo1));
    } catch (const EErro& e) {
        condutor_.Executa(CaixaDeErro(e.Mensagem()));
    }
}

// Only sets the flag; unlike Encerra, it takes no command off the pile.
void TForm1::BtnFimClick() { FimDeJogo = true; }

void TForm1::BtnSobreClick() { condutor_.Abre(*form2_, &TForm2::Fechada, {}); }

void TForm1::closeEvent(QCloseEvent* evento) {
    // The window system lets no close request through while a box is up. Any other
    // ends the running commands (a match stops at once) and closes the window.
    condutor_.Encerra();
    evento->accept();
}

void TForm1::Liga(QPushButton* botao, void (TForm1::*tratador)()) {
    connect(botao, &QPushButton::clicked, this, tratador);
}

// --- What the logic uses ---

void TForm1::PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) {
    campo_->Pinta(X, Y, cor);
    if (filmando_) Filma(X, Y, cor);
}

uint32_t TForm1::RelogioMs() { return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay()); }

// A box that CriaCaixa did not register in caixas_ makes at() throw.
bool TForm1::Marcada(Caixa caixa) { return caixas_.at(caixa)->isChecked(); }

int32_t TForm1::Posicao(Controle controle) {
    switch (controle) {
        case Controle::ScrollBarVelocidade: return ScrollBarVelocidade->value();
        case Controle::ScrollBola: return ScrollBola->value();
        case Controle::SpinEdit1: return SpinEdit1->ValorAtual();
    }
    return 0;
}

std::string TForm1::TextoTimeout() { return TimeOutEdit->text().toStdString(); }

std::vector<std::string> TForm1::LinhasConfiguracao() { return DivideLinhas(TextoExato(*Memo1).toStdString()); }

}  // namespace tardomil
