// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/goleiro.h"

#include <gtest/gtest.h>

#include "apoio/janela_registro.h"

using namespace tardomil;

namespace {

struct CasoDefesa {
    const char* nome;
    // Cell first, then velocity: {14, 5, 2, 2} moves two columns right and two rows down, to (16,
    // 7).
    TBola bola;
    TGoleiro goleiro;
    bool defende;
};

class GoleiroDefendeTest : public testing::TestWithParam<CasoDefesa> {};

// Distances run from the ball's next cell, (16, 7), to the goalkeeper, and v is the squared
// distance to the kick's line. Descending with strength 2, a goalkeeper at (18, 8) has dX 2 and dY
// 1, so v = 1/2 and it saves; at (18, 7) v = 2 and it does not. At (17, 8) v is 0, yet one column
// of difference lets the ball through at strength 2, though not at strength 1.
TEST_P(GoleiroDefendeTest, DistanciaALinhaDoChuteEMargem) {
    const CasoDefesa& caso = GetParam();
    EXPECT_EQ(GoleiroDefende(caso.bola, caso.goleiro), caso.defende) << caso.nome;
}

// The ball's next cell is (16, 7) in every case.
INSTANTIATE_TEST_SUITE_P(Goleiro, GoleiroDefendeTest,
                         testing::Values(
                             // Straight: a save needs the ball's row; then strength 1 always saves and 2
                             // or 3 save unless the columns differ by exactly 1.
                             CasoDefesa{"reto, força 1, coluna ao lado", {15, 7, 1, 0}, {17, 7}, true},
                             CasoDefesa{"reto, força 2, coluna ao lado", {14, 7, 2, 0}, {17, 7}, false},
                             CasoDefesa{"reto, força 2, duas colunas", {14, 7, 2, 0}, {18, 7}, true},
                             CasoDefesa{"reto, força 3, coluna ao lado", {13, 7, 3, 0}, {17, 7}, false},
                             CasoDefesa{"reto, força 3, duas colunas", {13, 7, 3, 0}, {18, 7}, true},
                             CasoDefesa{"reto, na célula seguinte da bola", {14, 7, 2, 0}, {16, 7}, true},
                             CasoDefesa{"reto, outra linha", {14, 7, 2, 0}, {18, 8}, false},
                             // Diagonal down: v = (dY - dX)^2 / 2.
                             CasoDefesa{"descendo, na linha do chute", {14, 5, 2, 2}, {18, 9}, true},
                             CasoDefesa{"descendo, meia célula da linha", {14, 5, 2, 2}, {18, 8}, true},
                             CasoDefesa{"descendo, longe da linha", {14, 5, 2, 2}, {18, 7}, false},
                             CasoDefesa{"descendo, na linha mas ao lado", {14, 5, 2, 2}, {17, 8}, false},
                             CasoDefesa{"descendo, força 1, ao lado", {15, 6, 1, 1}, {17, 8}, true},
                             // Diagonal up: v = (dY + dX)^2 / 2.
                             CasoDefesa{"subindo, na linha do chute", {14, 9, 2, -2}, {18, 5}, true},
                             CasoDefesa{"subindo, longe da linha", {14, 9, 2, -2}, {18, 7}, false},
                             CasoDefesa{"subindo, força 3, ao lado", {13, 10, 3, -3}, {17, 6}, false},
                             CasoDefesa{"subindo, força 3, duas colunas", {13, 10, 3, -3}, {18, 5}, true},
                             CasoDefesa{"subindo, na célula seguinte da bola", {13, 10, 3, -3}, {16, 7}, true}));

// The trail option changes only the colour left behind, olive or green; the step and the outcome
// are the same in both runs. The old cell is painted before the new one.
TEST(MoveGoleiro, PassoNaDirecaoDaBolaComRastro) {
    for (bool rastro : {false, true}) {
        TJanelaRegistro janela;
        janela.Caixas[Caixa::CBRastroGoleiro] = rastro;
        TArquivoDados dados;
        dados.Bola = {16, 7, 2, 0};
        dados.Goleiro = {19, 9, 0, 0};
        // Its step to (18, 8) leaves it a row off the ball's line: no save.
        EXPECT_FALSE(MoveGoleiro(janela, dados));
        EXPECT_EQ(janela.Registro,
                  (std::vector<std::string>{rastro ? "19,9 clOlive" : "19,9 clGreen", "18,8 clMaroon"}));
        EXPECT_EQ(dados.Goleiro.X, 18);
        EXPECT_EQ(dados.Goleiro.Y, 8);
        // The step just taken is stored as the goalkeeper's velocity: from (19, 9) to (18, 8) is
        // (-1, -1).
        EXPECT_EQ(dados.Goleiro.Dx, -1);
        EXPECT_EQ(dados.Goleiro.Dy, -1);
    }
}

// The save is judged after the step, not before. The ball's next cell is (18, 7). At (19, 7) the
// goalkeeper is one column away, which fails against strength 2, but its step puts it on that very
// cell and it saves. Already in the ball's row, it keeps Dy at 0.
TEST(MoveGoleiro, NaLinhaDaBolaSoAvancaNaColuna) {
    TJanelaMemoria janela;
    TArquivoDados dados;
    dados.Bola = {16, 7, 2, 0};
    dados.Goleiro = {19, 7, 0, 0};
    EXPECT_TRUE(MoveGoleiro(janela, dados));
    EXPECT_EQ(dados.Goleiro.Dy, 0);
    EXPECT_EQ(janela.Cor(18, 7), clMaroon);
}

}  // namespace
