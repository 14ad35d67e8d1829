// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window reaches the "Inspetor da Busca" and "Planejamento": F2 and the
// field's context menu, the record of the searches that the window keeps for the
// inspector, and the planner chosen, said in the field's tooltip.
#include <QAction>
#include <QMenu>

#include "simulation/registro_partida.h"
#include "ui/qt/campo.h"
#include "ui/qt/form1.h"
#include "ui/qt/inspetor/inspetor_busca.h"
#include "ui/qt/inspetor/sinais_registro.h"
#include "ui/qt/planejamento/janela_planejamento.h"

namespace tardomil {

void TForm1::LigaInspetor() {
    registro_ = std::make_unique<TRegistroPartida>();
    sinais_ = std::make_unique<TSinaisDoRegistro>(*registro_, nullptr);
    planejamento_ = std::make_unique<TJanelaPlanejamento>();
    connect(planejamento_.get(), &TJanelaPlanejamento::Mudou, this, &TForm1::DizPlanejamentoNoCampo);
    auto* inspecionar = new QAction(campo_);
    inspecionar->setObjectName(QStringLiteral("AcaoInspecionarBusca"));
    inspecionar->setShortcut(Qt::Key_F2);
    inspecionar->setShortcutContext(Qt::WindowShortcut);
    connect(inspecionar, &QAction::triggered, this, &TForm1::AbreInspetor);
    campo_->addAction(inspecionar);
    auto* planejar = new QAction(campo_);
    planejar->setObjectName(QStringLiteral("AcaoPlanejamento"));
    connect(planejar, &QAction::triggered, planejamento_.get(), &TJanelaPlanejamento::Abre);
    // A popup, not QMenu::exec: the window never runs an event loop of its own.
    auto* menu = new QMenu(campo_);
    menu->setObjectName(QStringLiteral("MenuDoCampo"));
    menu->addAction(inspecionar);
    menu->addAction(planejar);
    campo_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(campo_, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& ponto) { menu->popup(campo_->mapToGlobal(ponto)); });
}

void TForm1::DizPlanejamentoNoCampo() {
    QString dica = tr("F2 ou o botão direito do mouse (\"Inspecionar Busca…\") mostram a busca A* de cada ciclo.");
    if (const std::string nota = planejamento_->Escolha().NotaDoCampo(); !nota.empty())
        dica += QLatin1Char('\n') + QString::fromStdString(nota);
    campo_->setToolTip(dica);
}

void TForm1::AbreInspetor() {
    if (!inspetor_) {
        inspetor_ = std::make_unique<TInspetorBusca>(*sinais_, planejamento_.get());
        connect(inspetor_.get(), &TInspetorBusca::ExercicioPedido, this, &TForm1::CriaExercicioDaBusca);
    }
    inspetor_->show();
    inspetor_->raise();
    inspetor_->activateWindow();
}

TRegistroPartida* TForm1::RegistroDaAtualizacao() { return PartidaEmCurso() ? nullptr : registro_.get(); }

}  // namespace tardomil
