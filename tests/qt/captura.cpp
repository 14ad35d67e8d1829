// Plays the README's example match in the real main window, with the robot's and
// the ball's trails on, and saves a picture of the window once the match is over.
// Usage: tardomil_captura FILE.png
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>

#include "ui/qt/aplicacao.h"
#include "ui/qt/form1.h"
#include "usuario.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s ARQUIVO.png\n", argv[0]);
        return 2;
    }
    QApplication aplicacao(argc, argv);
    tardomil::ConfiguraAplicacao(aplicacao);
    tardomil::TForm1 janela;
    janela.show();
    tardomil::TUsuario usuario;

    janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
        ->setPlainText(QStringLiteral("2\n3 7\n10 7\n0 0\n20 5 5\n15 3 0 1\n15 11 0 -1\n"));
    janela.findChild<QCheckBox*>(QStringLiteral("CBRastroRobo"))->setChecked(true);
    janela.findChild<QCheckBox*>(QStringLiteral("CBRastroBola"))->setChecked(true);
    auto* velocidade = janela.findChild<QScrollBar*>(QStringLiteral("ScrollBarVelocidade"));
    velocidade->setValue(velocidade->minimum());
    janela.findChild<QPushButton*>(QStringLiteral("BtnSalvar"))->click();
    janela.findChild<QPushButton*>(QStringLiteral("BStart"))->click();

    for (const auto& mensagem : usuario.Mensagens) std::printf("%s\n", qPrintable(mensagem.texto));
    if (!janela.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "não foi possível gravar %s\n", argv[1]);
        return 1;
    }
    return 0;
}
