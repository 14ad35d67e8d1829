// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the README's example match in the real main window, with the robot's and
// the ball's trails on, and saves a picture of the window once the match is over;
// with a second file, also one of the "Inspetor da Busca" on the first search made
// while the ball flew, halfway through its picks.
// Usage: tardomil_captura JANELA.png [INSPETOR.png]
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>

#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/form1.h"
#include "ui/qt/inspetor/inspetor_busca.h"
#include "usuario.h"

namespace {

bool Grava(QWidget& janela, const char* arquivo) {
    if (janela.grab().save(QString::fromLocal8Bit(arquivo))) return true;
    std::fprintf(stderr, "não foi possível gravar %s\n", arquivo);
    return false;
}

QWidget& Inspetor(tardomil::TForm1& janela) {
    janela.AbreInspetor();
    tardomil::TInspetorBusca& inspetor = *janela.Inspetor();
    // The classroom projector's screen.
    inspetor.resize(1280, 720);
    const tardomil::TModeloInspetor& modelo = inspetor.Modelo();
    int32_t voo = 0;
    while (voo < modelo.NumBuscas() && modelo.Linha(voo).Ciclo.find("voo") == std::string::npos) ++voo;
    inspetor.findChild<QTableView*>(QStringLiteral("TabelaCiclos"))->selectRow(voo);
    auto* escolha = inspetor.findChild<QAbstractSlider*>(QStringLiteral("SliderEscolha"));
    escolha->setValue(escolha->maximum() / 2);
    QApplication::processEvents();
    return inspetor;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "uso: %s JANELA.png [INSPETOR.png]\n", argv[0]);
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
    if (!tardomil::EsperaFicarLivre(janela)) return 1;

    for (const auto& mensagem : usuario.Mensagens) std::printf("%s\n", qPrintable(mensagem.texto));
    if (!Grava(janela, argv[1])) return 1;
    if (argc == 3 && !Grava(Inspetor(janela), argv[2])) return 1;
    return 0;
}
