// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: its layout, its fixed texts, and how it opens and closes.
#include <QLabel>
#include <QPushButton>

#include "janela_teste.h"
#include "ui/qt/form2.h"

using namespace tardomil;

namespace {

// Checks a TForm2 against a fixed table of label names and rectangles, then its texts, window
// flags and closing behaviour. Each test gets a fixture of its own, and so a new window, and finds
// the controls by object name through Rotulo or Controle. Only the last test shows the window; the
// others read properties that must already hold after construction.
struct Paragrafo {
    const char* nome;
    QRect geometria;
};

// Each rectangle is x, y, width, height, listed from top to bottom and not by label number. No
// paragraph may reach the next: Label3 ends at 176 + 39 = 215, just above Label4 at 216, and
// Label7 ends at 460, above the button at 464.
const Paragrafo Paragrafos[] = {
    {"Label6", {24, 16, 334, 24}},  {"Label1", {24, 56, 326, 52}},  {"Label2", {24, 120, 311, 39}},
    {"Label3", {24, 176, 331, 39}}, {"Label4", {24, 216, 333, 39}}, {"Label5", {24, 272, 322, 39}},
    {"Label8", {24, 312, 333, 52}}, {"Label9", {24, 368, 309, 26}}, {"Label7", {24, 408, 330, 52}},
};

class Sobre : public testing::Test {
protected:
    QLabel& Rotulo(const char* nome) { return Controle<QLabel>(sobre, nome); }

    TForm2 sobre;
};

TEST_F(Sobre, NoveRotulosEOBotaoFecharNoLugar) {
    for (const Paragrafo& paragrafo : Paragrafos) {
        QLabel& rotulo = Rotulo(paragrafo.nome);
        EXPECT_EQ(rotulo.geometry(), paragrafo.geometria) << paragrafo.nome;
        EXPECT_FALSE(rotulo.text().isEmpty()) << paragrafo.nome;
        if (rotulo.wordWrap()) {
            // heightForWidth gives the height the wrapped text needs at the label's real width, so
            // a longer text or a larger font fails here before it is cut off on screen.
            EXPECT_LE(rotulo.heightForWidth(rotulo.width()), rotulo.height()) << paragrafo.nome << " não cabe";
        }
    }
    auto& fechar = Controle<QPushButton>(sobre, "Button1");
    EXPECT_EQ(fechar.geometry(), QRect(139, 464, 99, 25));
    EXPECT_EQ(fechar.text(), "Fechar");
}

TEST_F(Sobre, TextosFixos) {
    EXPECT_EQ(Rotulo("Label6").text(), "Tardomil com algoritmo A*");
    EXPECT_TRUE(Rotulo("Label6").font().bold());
    EXPECT_EQ(Rotulo("Label6").font().pixelSize(), 21);
    EXPECT_EQ(Rotulo("Label4").text(),
              "Em termos de algoritmo, foi adicionada a possibilidade dos adversários terem movimento aleatório e, "
              "para isso, o algoritmo teve que ser modificado para permitir replanejamento da rota.");
    EXPECT_EQ(Rotulo("Label8").text(),
              "Em termos de algoritmo, foi adicionada as possibilidades dos adversários terem movimento defensivo "
              "(protetor) e agressivo (ataque). A bola foi criada como classe de objeto, permitindo a criação de um "
              "replanejamento pós-chute.");
    EXPECT_EQ(Rotulo("Label9").text(),
              "Ainda foi criado um goleiro com área de ação e um dispositivo de timeout ajustável para o fim de jogo.");
}

TEST_F(Sobre, JanelaRedimensionavelNoCantoDaTela) {
    EXPECT_EQ(sobre.windowTitle(), "Sobre o Tardomil");
    // Qt fixes a window's size by making the minimum and the maximum equal, so a difference means
    // it can be resized.
    EXPECT_NE(sobre.minimumSize(), sobre.maximumSize());
    EXPECT_TRUE(sobre.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(sobre.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(sobre.pos(), QPoint(209, 5));
}

TEST_F(Sobre, FecharEOBotaoDeFecharDaJanelaSoEscondem) {
    TUsuario usuario;
    sobre.show();
    Controle<QPushButton>(sobre, "Button1").click();
    EXPECT_FALSE(sobre.isVisible());
    sobre.show();
    sobre.close();
    EXPECT_FALSE(sobre.isVisible());
    // The form is a member of the fixture and not a heap object, so closing must hide it and never
    // delete it.
    EXPECT_EQ(Rotulo("Label6").text(), "Tardomil com algoritmo A*") << "o conteúdo continua o mesmo";
}

}  // namespace
