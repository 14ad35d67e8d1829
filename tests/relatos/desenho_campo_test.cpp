// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/desenho_campo.h"

#include <gtest/gtest.h>

#include <string>

#include "world/texto_configuracao.h"

using namespace tardomil;

namespace {

// Checks the drawing of the field as text, with and without terminal colours, and the symbol of
// each colour. The drawing tests fill a grid with one colour through GradeToda, change a few cells
// and compare the lines of DesenhaCampo. The grid is indexed by column and then row, 25 by 15.
GradeDoCampo GradeToda(TColor cor) {
    GradeDoCampo grade;
    for (auto& coluna : grade) coluna.fill(cor);
    return grade;
}

TEST(DesenhaCampo, NumerosDasColunasELinhasCercamOCampo) {
    GradeDoCampo grade = GradeToda(clGreen);
    grade[0][0] = clBlue;
    grade[24][14] = clOlive;
    grade[12][7] = clWhite;
    const auto linhas = DivideLinhas(DesenhaCampo(grade, false));
    // Two lines of column numbers, tens above units, come before the 15 rows, so row r is at index
    // r + 2.
    ASSERT_EQ(linhas.size(), 2u + 15u);
    EXPECT_EQ(linhas[0], "     0                   1                   2");
    EXPECT_EQ(linhas[1], "     0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4");
    EXPECT_EQ(linhas[2], "  0  R · · · · · · · · · · · · · · · · · · · · · · · ·");
    EXPECT_EQ(linhas[9], "  7  · · · · · · · · · · · · o · · · · · · · · · · · ·");
    EXPECT_EQ(linhas[16], " 14  · · · · · · · · · · · · · · · · · · · · · · · · g");
}

TEST(DesenhaCampo, CadaCorTemSeuSimbolo) {
    const TColor cores[] = {clGreen, clBlue, clRed,    clWhite,  clBlack, clMaroon,
                            clLime,  clAqua, clPurple, clSilver, clOlive};
    std::string simbolos;
    for (TColor cor : cores) {
        // The search must come before the symbol is added, or each symbol would find itself.
        EXPECT_EQ(simbolos.find(SimboloDaCor(cor)), std::string::npos) << NomeDaCor(cor) << " repeats a symbol";
        simbolos += SimboloDaCor(cor);
        EXPECT_NE(LegendaDoCampo().find(SimboloDaCor(cor)), std::string::npos) << NomeDaCor(cor);
    }
}

TEST(DesenhaCampo, EmCoresPintaOFundoDeCadaCelulaEVoltaAoNormalNoFimDaLinha) {
    GradeDoCampo grade = GradeToda(clGreen);
    grade[3][0] = clMaroon;
    const auto linhas = DivideLinhas(DesenhaCampo(grade, true));
    EXPECT_NE(linhas[2].find("\x1b[48;2;128;0;0m\x1b[38;2;255;255;255mG "), std::string::npos)
        << "maroon, white letter";
    EXPECT_NE(linhas[2].find("\x1b[48;2;0;128;0m"), std::string::npos);
    // Each row must end with the four-character reset, or its last background would run on past
    // the field.
    for (size_t i = 2; i < linhas.size(); ++i) EXPECT_EQ(linhas[i].substr(linhas[i].size() - 4), "\x1b[0m");
    EXPECT_NE(DesenhaCampo(GradeToda(clWhite), true).find("\x1b[38;2;0;0;0mo"), std::string::npos)
        << "black letter on white";
}

}  // namespace
