// SPDX-License-Identifier: GPL-3.0-or-later
#include "usuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

#include "ui/qt/form1.h"
#include "ui/qt/form2.h"

namespace tardomil {

// Looks every 2 ms for an active modal window and answers it. A modal window runs an event loop of
// its own while the test's call is blocked, and the timer keeps firing there, so Responde can act
// without a second thread. It tells the window's kind by its type, records what it shows, and
// clicks a button; RespondeArquivo does the same for file dialogs, taking names from the front of
// NomesDeArquivo.
TUsuario::TUsuario() {
    relogio_.setInterval(2);
    QObject::connect(&relogio_, &QTimer::timeout, [this] { Responde(); });
    relogio_.start();
}

std::vector<QString> TUsuario::Textos() const {
    std::vector<QString> textos;
    for (const auto& mensagem : Mensagens) textos.push_back(mensagem.texto);
    return textos;
}

void TUsuario::Responde() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (AoVerJanelaModal) AoVerJanelaModal(*modal);
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        // The text as it reads, without the invisible places where the box may wrap it.
        const QString texto = QString(caixa->text()).remove(QChar(0x200B));
        TMensagemVista vista{caixa->windowTitle(), texto, caixa->icon(), {}};
        for (QAbstractButton* botao : caixa->buttons()) vista.botoes << botao->text();
        // Recorded before the callback and the click, so that both the callback and the code that
        // resumes when the box closes find it in the list.
        Mensagens.push_back(vista);
        if (AoVerMensagem) AoVerMensagem(vista);
        caixa->buttons().constFirst()->click();
    } else if (auto* dialogo = qobject_cast<QFileDialog*>(modal)) {
        RespondeArquivo(*dialogo);
    } else if (auto* sobre = dynamic_cast<TForm2*>(modal)) {
        ++SobreVisto;
        sobre->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    }
}

void TUsuario::RespondeArquivo(QFileDialog& dialogo) {
    DialogosDeArquivo.push_back({dialogo.objectName(), dialogo.windowTitle(), dialogo.nameFilters(),
                                 dialogo.defaultSuffix(), dialogo.directory().absolutePath()});
    const QString nome = NomesDeArquivo.empty() ? QString() : NomesDeArquivo.front();
    // The name is used up before the dialog is answered, so the next dialog gets the next one. An
    // empty list and an empty name both end in a cancel.
    if (!NomesDeArquivo.empty()) NomesDeArquivo.erase(NomesDeArquivo.begin());
    if (nome.isEmpty()) {
        dialogo.reject();
        return;
    }
    // Types the name and presses the dialog's "Open" or "Save".
    dialogo.selectFile(nome);
    // The button box is a child widget of the dialog that Qt draws itself; a native dialog of the
    // platform has none to find.
    auto* botoes = dialogo.findChild<QDialogButtonBox*>();
    botoes->button(dialogo.acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save)
        ->click();
}

bool EsperaFicarLivre(TForm1& janela) {
    return QTest::qWaitFor([&janela] { return !janela.Condutor().Ocupado(); }, 30000);
}

}  // namespace tardomil
