// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "world/arquivo_dados.h"

using namespace tardomil;

namespace {

using Celulas = std::vector<std::pair<int32_t, int32_t>>;

// Reads the list through Count and Items, so order and repeats survive into the pairs and a
// comparison with a literal vector checks both.
Celulas CelulasDosAlvos(const TArquivoDados& dados) {
    Celulas celulas;
    for (int32_t i = 0; i < dados.Alvos.Count(); ++i)
        celulas.emplace_back(dados.Alvos.Items(i).X, dados.Alvos.Items(i).Y);
    return celulas;
}

struct CasoAlvos {
    int32_t bolaX, bolaY, golX, golY1, golY2;
    // Cells in the order GeraAlvos must append them: the right cells in another order fail the
    // comparison. An empty list means that no kick reaches the goal.
    Celulas esperado;
};

class GeraAlvosTest : public testing::TestWithParam<CasoAlvos> {};

// With d = golX - bolaX, the expected cells follow three row tests against golY1 to golY2: bolaY
// for the cell (X - 1, Y), bolaY + d for (X - 1, Y - 1) and bolaY - d for (X - 1, Y + 1). Ball
// (18, 7) with the goal in column 20 has d = 2 and rows 7, 9 and 5, so three cells; ball (18, 3)
// has rows 3, 5 and 1, so (17, 2) alone.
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

// A ball in the goal's own column has d = 0, so both diagonals pass whenever the straight kick
// does. Rows given in reverse, 9 to 5, hold no row and yield nothing. In the 32-bit case d wraps
// to -1, X - 1 to INT_MAX and Y + 1 to INT_MIN, while the goal spans every row, so three cells
// come out.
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

// The ball two columns before a goal in column 20, rows 5 to 9: all three kicks reach it.
TArquivoDados BolaComTresAlvos() {
    TArquivoDados dados;
    dados.Bola = {18, 7, 0, 0};
    dados.GolX1 = dados.GolX2 = 20;
    dados.GolY1 = 5;
    dados.GolY2 = 9;
    return dados;
}

TEST(GeraAlvos, AcrescentaACadaChamadaSemEsvaziarALista) {
    TArquivoDados dados = BolaComTresAlvos();
    dados.GeraAlvos();
    dados.GeraAlvos();
    EXPECT_EQ(CelulasDosAlvos(dados), (Celulas{{17, 7}, {17, 6}, {17, 8}, {17, 7}, {17, 6}, {17, 8}}));

    // Now d is 10, so the diagonals would land in rows 17 and -3, outside 5 to 9. This call
    // appends the straight cell alone: 6 + 1 = 7 entries.
    dados.Bola.X = 10;
    dados.GeraAlvos();
    EXPECT_EQ(dados.Alvos.Count(), 7);
    EXPECT_EQ(CelulasDosAlvos(dados).back(), std::make_pair(9, 7));
}

// However the appends come, the list reads as the plain list of every cell appended,
// in order; a group appended again at once is kept once.
TEST(ListaAlvos, LeComoAListaDeTodasAsCelulasAcrescentadas) {
    struct Caso {
        const char* nome;
        std::vector<std::vector<TEstado>> grupos;
        // Expected size of CelulasSemRepeticao, which drops repeated groups, not repeated cells: a
        // group goes uncounted when it equals the last non-empty one before it. In "grupos que
        // mudam" the second (11, 7) is dropped, but the final (9, 7) counts again because another
        // group came between, giving 3.
        size_t semRepeticao;
    };
    const Caso casos[] = {
        {"grupos iguais em seguida", {{{17, 7}, {17, 6}}, {{17, 7}, {17, 6}}, {{17, 7}, {17, 6}}}, 2},
        {"um grupo vazio no meio não separa as repetições", {{{9, 7}}, {}, {{9, 7}}}, 1},
        {"grupos que mudam", {{{9, 7}}, {{11, 7}}, {{11, 7}}, {{9, 7}}}, 3},
        {"uma célula repetida dentro do grupo", {{{1, 1}, {1, 1}}, {{1, 1}}}, 3},
        {"a mesma célula em grupos de tamanhos diferentes", {{{4, 4}}, {{4, 4}, {4, 5}}, {{4, 4}, {4, 5}}}, 3},
    };
    for (const Caso& caso : casos) {
        TListaAlvos lista;
        std::vector<TEstado> todas;
        for (const std::vector<TEstado>& grupo : caso.grupos) {
            lista.Adiciona(grupo);
            // The plain list that the compact one must imitate; it is built beside it from the
            // same groups, so the two can be compared index by index.
            todas.insert(todas.end(), grupo.begin(), grupo.end());
        }
        ASSERT_EQ(lista.Count(), static_cast<int64_t>(todas.size())) << caso.nome;
        for (size_t i = 0; i < todas.size(); ++i)
            EXPECT_EQ(lista.Items(static_cast<int64_t>(i)), todas[i]) << caso.nome << ", entrada " << i;
        EXPECT_EQ(lista.CelulasSemRepeticao().size(), caso.semRepeticao) << caso.nome;
        // The two nearest invalid indices, one on each side. The upper one comes from Count, so it
        // counts the repeats and not just the cells kept.
        for (const int64_t fora : {int64_t{-1}, lista.Count()}) {
            try {
                lista.Items(fora);
                ADD_FAILURE() << caso.nome << ": " << fora << " não é erro";
            } catch (const EErro& e) {
                EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(fora) + ")");
            }
        }
    }
}

// A ball that lies still through a long match adds its cells at every cycle: the
// list grows in count, not in what it keeps.
TEST(ListaAlvos, BolaParadaPorMuitosCiclosGuardaAsCelulasUmaVez) {
    TArquivoDados dados = BolaComTresAlvos();
    const int64_t ciclos = 100'000;
    for (int64_t i = 0; i < ciclos; ++i) dados.GeraAlvos();
    EXPECT_EQ(dados.Alvos.Count(), 3 * ciclos);
    EXPECT_EQ(dados.Alvos.CelulasSemRepeticao().size(), 3u);
    // Index 299998 leaves remainder 1 when divided by 3, so it must give the second cell of the
    // group although a single copy is kept.
    EXPECT_EQ(dados.Alvos.Items(3 * ciclos - 2), (TEstado{17, 6}));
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
                // The inner catch checks the message and then rethrows, so that EXPECT_THROW still
                // sees the exception and checks its type.
                dados.Adversarios.Items(0);
            } catch (const EErro& e) {
                EXPECT_STREQ(e.what(), "List index out of bounds (0)");
                throw;
            }
        },
        EErro);
    EXPECT_THROW(dados.Alvos.Items(-1), EErro);
}

}  // namespace
