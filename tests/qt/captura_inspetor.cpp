// Plays the README's example match in the real main window, opens the "Inspetor da
// Busca" on the first search made while the ball flies, halfway through its picks,
// and saves a picture of the inspector.
// Usage: tardomil_captura_inspetor FILE.png
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <cstdio>

#include "ui/qt/aplicacao.h"
#include "ui/qt/form1.h"
#include "ui/qt/inspetor_busca.h"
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
    auto* velocidade = janela.findChild<QScrollBar*>(QStringLiteral("ScrollBarVelocidade"));
    velocidade->setValue(velocidade->minimum());
    janela.findChild<QPushButton*>(QStringLiteral("BStart"))->click();

    janela.AbreInspetor();
    tardomil::TInspetorBusca& inspetor = *janela.Inspetor();
    inspetor.resize(1400, 860);
    tardomil::TModeloInspetor& modelo = inspetor.Modelo();
    int32_t voo = 0;
    while (voo < modelo.NumBuscas() && modelo.Linha(voo).Ciclo.find("voo") == std::string::npos) ++voo;
    inspetor.findChild<QTableWidget*>(QStringLiteral("TabelaCiclos"))->selectRow(voo);
    auto* escolha = inspetor.findChild<QAbstractSlider*>(QStringLiteral("SliderEscolha"));
    escolha->setValue(escolha->maximum() / 2);
    QApplication::processEvents();

    if (!inspetor.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "não foi possível gravar %s\n", argv[1]);
        return 1;
    }
    return 0;
}
