// SPDX-License-Identifier: GPL-3.0-or-later
// How the monkey answers the windows that come up over the main one: message
// boxes, the file dialogs, the about window, and pop-ups such as a completer's list.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "macaco.h"
#include "ui/qt/form2.h"

namespace tardomil {

// Escape goes out in six cases of ten; otherwise the click lands on a point that PontoEm picks
// inside the pop-up.
void TMacaco::RespondePopup(QWidget& popup) {
    Anota(QStringLiteral("responde a um pop-up: %1").arg(popup.metaObject()->className()));
    if (sorteio_.Chance(0.6))
        mao_.Tecla(popup, Qt::Key_Escape);
    else
        mao_.Clica(popup, PontoEm(popup));
}

// Each known kind of window has its own answer, and any other modal gets Esc, so a window added
// later is still answered in some way. The dynamic_cast needs only a polymorphic class, where
// qobject_cast requires Q_OBJECT.
void TMacaco::RespondeModal(QWidget& modal) {
    if (auto* caixa = qobject_cast<QMessageBox*>(&modal)) return RespondeMensagem(*caixa);
    if (auto* dialogo = qobject_cast<QFileDialog*>(&modal)) return RespondeArquivo(*dialogo);
    if (auto* sobre = dynamic_cast<TForm2*>(&modal)) return RespondeSobre(*sobre);
    Anota(QStringLiteral("Esc numa janela modal: %1").arg(modal.metaObject()->className()));
    mao_.Tecla(modal, Qt::Key_Escape);
}

// The user does not answer yet: clicks the blocked main window, presses keys in it,
// or asks to close it.
void TMacaco::AgeImpaciente() {
    // One roll picks the action: 1 to 50 does nothing, 51 to 57 asks to close, 58 to 80 clicks and
    // 81 to 100 presses the space bar.
    const int escolha = sorteio_.Entre(1, 100);
    if (escolha <= 50) return;
    if (escolha <= 57) return PedeFechamento(TMao::Entrega::Agora);
    if (escolha <= 80) {
        // The search is recursive and includes hidden controls; drawing one of those ends the turn
        // without a click. The window must have at least one child, or Entre would get the range 0
        // to -1.
        const QList<QWidget*> controles = janela_->findChildren<QWidget*>();
        QWidget* controle = controles.at(sorteio_.Entre(0, static_cast<int>(controles.size()) - 1));
        if (!controle->isVisible()) return;
        Anota(QStringLiteral("clica na janela bloqueada: %1").arg(controle->objectName()));
        return ClicaEm(*controle, PontoEm(*controle));
    }
    Anota(QStringLiteral("tecla na janela bloqueada: espaço"));
    mao_.Tecla(*janela_, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
}

void TMacaco::RespondeMensagem(QMessageBox& caixa) {
    // Messages are counted by their first 60 characters, so texts that differ only after that
    // share one count.
    ++mensagens_[caixa.text().left(60)];
    const int escolha = sorteio_.Entre(1, 100);
    Anota(QStringLiteral("responde à mensagem: \"%1\" (%2)").arg(caixa.text().left(60)).arg(escolha));
    if (escolha <= 80) {
        // value(0) gives null for a box without buttons, where at(0) would assert.
        QAbstractButton* botao = caixa.buttons().value(0);
        if (botao) mao_.Clica(*botao, QPoint(botao->width() / 2, botao->height() / 2));
    } else if (escolha <= 88) {
        mao_.Tecla(caixa, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    } else if (escolha <= 94) {
        mao_.Tecla(caixa, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    } else {
        mao_.Tecla(caixa, Qt::Key_Escape);
    }
}

void TMacaco::RespondeArquivo(QFileDialog& dialogo) {
    // Input given below can destroy the dialog, and the name field with it as its child. The guard
    // then turns null, so it is tested before the field is used again.
    QPointer<QFileDialog> guarda(&dialogo);
    const bool abrir = dialogo.acceptMode() == QFileDialog::AcceptOpen;
    if (sorteio_.Chance(0.15)) {
        Anota(QStringLiteral("cancela o diálogo de arquivo"));
        auto* botoes = dialogo.findChild<QDialogButtonBox*>();
        // The second draw happens only if a Cancel button was found; without one, Esc is the only
        // way out.
        if (QPushButton* cancelar = botoes ? botoes->button(QDialogButtonBox::Cancel) : nullptr;
            cancelar && sorteio_.Chance(0.5))
            mao_.Clica(*cancelar, QPoint(cancelar->width() / 2, cancelar->height() / 2));
        else
            mao_.Tecla(dialogo, Qt::Key_Escape);
        return;
    }
    const QString nome = abrir ? arquivos_.ParaAbrir(sorteio_) : arquivos_.ParaSalvar(sorteio_);
    Anota(QStringLiteral("%1 o arquivo: %2").arg(abrir ? QStringLiteral("abre") : QStringLiteral("salva"), nome));
    // This is the field's object name in Qt's own file dialog; a native dialog has no such child
    // and would end the run here.
    auto* campo = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!campo) qFatal("macaco: o diálogo de arquivo não tem onde digitar o nome");
    // Keys go to the window and from there to the focused control, so the click must come first to
    // focus the field.
    mao_.Clica(*campo, QPoint(campo->width() / 2, campo->height() / 2));
    if (!guarda) return;
    // Selecting everything makes the typed name replace whatever the field already holds.
    mao_.Tecla(*campo, Qt::Key_A, Qt::ControlModifier);
    mao_.Digita(*campo, nome);
    if (guarda) mao_.Tecla(*campo, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

void TMacaco::RespondeSobre(TForm2& sobre) {
    const int escolha = sorteio_.Entre(1, 100);
    if (escolha <= 60) {
        Anota(QStringLiteral("fecha a janela Sobre: Fechar"));
        auto* fechar = sobre.findChild<QPushButton*>(QStringLiteral("Button1"));
        if (fechar) mao_.Clica(*fechar, QPoint(fechar->width() / 2, fechar->height() / 2));
    } else if (escolha <= 80) {
        Anota(QStringLiteral("fecha a janela Sobre: Esc"));
        mao_.Tecla(sobre, Qt::Key_Escape);
    } else {
        Anota(QStringLiteral("fecha a janela Sobre: pedido de fechar"));
        // While the about window is itself the active modal one, Bloqueada does not hold this
        // request back.
        mao_.PedeFechamento(sobre);
    }
}

}  // namespace tardomil
