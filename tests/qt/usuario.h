// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class QFileDialog;

namespace tardomil {

class TForm1;

// One modal message box as the user saw it.
struct TMensagemVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icone;
    QStringList botoes;

    bool operator==(const QString& outro) const { return texto == outro; }
};

// Stands in for the person at the screen while a test runs: whenever a modal
// window is up, it reads it and answers it as a user would. Message boxes are
// recorded and acknowledged with "OK"; a file dialog gets the name the test chose
// (none: cancel); the about window is closed with "Fechar".
class TUsuario {
public:
    TUsuario();

    std::vector<TMensagemVista> Mensagens;
    // What to type in the next file dialogs, in turn; an empty name cancels.
    std::vector<QString> NomesDeArquivo;
    // Each file dialog seen, with its settings.
    struct TDialogoVisto {
        QString nome;
        QString titulo;
        QStringList filtros;
        QString extensaoPadrao;
        QString pasta;  // where it opened
    };
    std::vector<TDialogoVisto> DialogosDeArquivo;
    int SobreVisto = 0;

    // Runs while a message box is up, before "OK" is clicked: where the test does
    // what a user might do then.
    std::function<void(const TMensagemVista&)> AoVerMensagem;
    // Runs whenever any modal window (message box, file dialog, about window) is
    // up, before it is answered.
    std::function<void(QWidget&)> AoVerJanelaModal;

    std::vector<QString> Textos() const;

private:
    void Responde();
    void RespondeArquivo(QFileDialog& dialogo);

    QTimer relogio_;
};

// Lets the event loop run until the window has no command left (a match ended, its
// boxes answered); false when that takes more than half a minute.
bool EsperaFicarLivre(TForm1& janela);

}  // namespace tardomil
