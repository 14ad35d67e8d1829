// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "world/arquivo_dados.h"

using namespace tardomil;

namespace {

using Celulas = std::vector<std::pair<int32_t, int32_t>>;

// Checks the cells from which the ball can be kicked into the goal, as GeraAlvos appends them to
// Alvos, and the initial state of a new TArquivoDados. CelulasDosAlvos turns the list into pairs
// so that a single comparison covers count, order and duplicates. The table of cases sets the ball
// and the goal directly, without reading any text.
Celulas CelulasDosAlvos(const TArquivoDados& dados) {
    Celulas celulas;
    for (int32_t i = 0; i < dados.Alvos.Count(); ++i)
        celulas.emplace_back(dados.Alvos.Items(i).X, dados.Alvos.Items(i).Y);
    return celulas;
}

struct CasoAlvos {
    int32_t bolaX, bolaY, golX, golY1, golY2;
    // The order counts: straight shot first, then the cell above the ball's row, then the one
    // below, leaving out those whose shot misses.
    Celulas esperado;
};

class GeraAlvosTest : public testing::TestWithParam<CasoAlvos> {};

TEST_P(GeraAlvosTest, ReteDiagonalAcimaDiagonalAbaixoNestaOrdem) {
    const CasoAlvos& c = GetParam();
    TArquivoDados dados;
    dados.Bola.X = c.bolaX;
    dados.Bola.Y = c.bolaY;
    dados.GolX1 = dados.GolX2 = c.golX;
    dados.GolY1 = c.golY1;
    dados.GolY2 = c.golY2;
    dados.GeraAlvos();
    EXPECT_EQ(CelulasDosAlvos(dados), c.esperado);
}

// A diagonal shot changes row once per column. From (18, 7) to column 20 the three shots end in
// rows 7, 9 and 5, all within 5 to 9, so three cells are expected. From (18, 3) they end in rows
// 3, 5 and 1, and only (17, 2) remains. A goal whose first row is below its last contains no row
// and gives no cell.
INSTANTIATE_TEST_SUITE_P(Casos, GeraAlvosTest,
                         testing::Values(CasoAlvos{10, 7, 20, 5, 9, {{9, 7}}},
                                         CasoAlvos{18, 7, 20, 5, 9, {{17, 7}, {17, 6}, {17, 8}}},
                                         CasoAlvos{18, 3, 20, 5, 9, {{17, 2}}}, CasoAlvos{10, 2, 20, 5, 9, {}},
                                         CasoAlvos{20, 6, 20, 5, 9, {{19, 6}, {19, 5}, {19, 7}}},
                                         // goal left of the ball: d is negative and the tests apply unchanged
                                         CasoAlvos{22, 3, 20, 5, 9, {{21, 4}}},
                                         // off the field at the edges
                                         CasoAlvos{0, 0, 0, 0, 0, {{-1, 0}, {-1, -1}, {-1, 1}}},
                                         CasoAlvos{5, 14, 7, 12, 16, {{4, 14}, {4, 13}, {4, 15}}},
                                         CasoAlvos{10, 7, 20, 9, 5, {}},
                                         // 32-bit limits wrap instead of overflowing
                                         CasoAlvos{INT_MIN,
                                                   INT_MAX,
                                                   INT_MAX,
                                                   INT_MIN,
                                                   INT_MAX,
                                                   {{INT_MAX, INT_MAX}, {INT_MAX, INT_MAX - 1}, {INT_MAX, INT_MIN}}}));

// Whoever wants only the current ball's cells must empty the list first, because a repeated call
// keeps the old cells and adds duplicates.
TEST(GeraAlvos, AcrescentaACadaChamadaSemEsvaziarALista) {
    TArquivoDados dados;
    dados.Bola = {18, 7, 0, 0};
    dados.GolX1 = dados.GolX2 = 20;
    dados.GolY1 = 5;
    dados.GolY2 = 9;
    dados.GeraAlvos();
    dados.GeraAlvos();
    EXPECT_EQ(CelulasDosAlvos(dados), (Celulas{{17, 7}, {17, 6}, {17, 8}, {17, 7}, {17, 6}, {17, 8}}));

    // Ten columns away, the diagonals end in rows 17 and -3 and miss, so this call adds a single
    // cell: 3 + 3 + 1 = 7.
    dados.Bola.X = 10;
    dados.GeraAlvos();
    EXPECT_EQ(dados.Alvos.Count(), 7);
    EXPECT_EQ(CelulasDosAlvos(dados).back(), std::make_pair(9, 7));
}

TEST(TArquivoDados, RegistroNovoTudoZeroEListaForaDosLimitesEhErro) {
    TArquivoDados dados;
    EXPECT_EQ(dados.NumAdversarios, 0);
    EXPECT_EQ(dados.Robo.X + dados.Robo.Y + dados.Objetivo.X + dados.Objetivo.Y, 0);
    EXPECT_EQ(dados.Goleiro.X + dados.Goleiro.Y + dados.Bola.Dx + dados.Bola.Dy, 0);
    EXPECT_EQ(dados.GolY1, dados.GolY2);
    EXPECT_EQ(dados.Adversarios.Count(), 0);
    EXPECT_THROW(
        {
            try {
                dados.Adversarios.Items(0);
            } catch (const EErro& e) {
                EXPECT_STREQ(e.what(), "List index out of bounds (0)");
                // Thrown again after its text is checked, because the outer EXPECT_THROW must
                // still see the exception leave the block.
                throw;
            }
        },
        EErro);
    EXPECT_THROW(dados.Alvos.Items(-1), EErro);
}

}  // namespace
