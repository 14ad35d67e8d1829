// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "planner/busca_a.h"
#include "referencia/cenarios_busca.h"

using namespace tardomil;

namespace {

using Celulas = std::vector<std::pair<int32_t, int32_t>>;

Celulas Rota(const TBuscaA& busca) {
    Celulas rota;
    for (const TNOH* n = busca.NohFinal; n; n = n->Pai) rota.insert(rota.begin(), {n->Estado->X, n->Estado->Y});
    return rota;
}

Celulas CelulasDe(std::span<TNOH* const> nos) {
    Celulas celulas;
    for (const TNOH* n : nos) celulas.emplace_back(n->Estado->X, n->Estado->Y);
    return celulas;
}

// Robot (2, 7), ball and goal (10, 7), kick positions (9, 7), (9, 6), (9, 8).
TArquivoDados CenarioDoExemplo() {
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
    for (int32_t y : {6, 8}) dados.Alvos.Adiciona(TEstado{9, y});
    return dados;
}

TEST(Busca, RotaDoExemploDependeDaOrdemExataDaOrdenacao) {
    TArquivoDados dados = CenarioDoExemplo();
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    EXPECT_EQ(busca.Escolhas(), 17);
    EXPECT_EQ(Rota(busca), (Celulas{{2, 7}, {3, 6}, {4, 6}, {5, 7}, {6, 8}, {7, 8}, {8, 8}, {9, 7}, {10, 7}}));
    int32_t G = 8;
    for (const TNOH* n = busca.NohFinal; n; n = n->Pai) EXPECT_EQ(n->G, G--);
    for (const TNOH* n : busca.Fechados()) EXPECT_EQ(n->F, 7);
}

// An opponent two columns ahead with a velocity of -2^31 columns a cycle is predicted
// at time 2 on column 5 - 2^32: in exact whole numbers far off the field, so it
// blocks nothing and the robot walks straight along row 7.
TEST(Busca, PrevisaoEmNumerosInteirosExatosNaoVoltaAoCampo) {
    TArquivoDados dados = cenarios::Cenario(3, 7, 10, 7, {{5, 7, INT32_MIN, 0}});
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    EXPECT_EQ(busca.Escolhas(), 7);
    EXPECT_EQ(Rota(busca), (Celulas{{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}, {10, 7}}));
}

TEST(Busca, RoboJaNoObjetivoEncontraONoInicial) {
    TArquivoDados dados = cenarios::Cenario(10, 7, 10, 7);
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    EXPECT_EQ(busca.Escolhas(), 1);
    ASSERT_NE(busca.NohFinal, nullptr);
    EXPECT_EQ(busca.NohFinal->Estado, &dados.Robo);
    EXPECT_EQ(busca.NohFinal->Pai, nullptr);
    EXPECT_EQ(CelulasDe(busca.Fechados()), (Celulas{{10, 7}}));
    EXPECT_TRUE(busca.Abertos().empty());
    EXPECT_TRUE(busca.NohFinal->Filhos.empty());
}

// The successor on the goal ends the search, but the pass goes on with the ones after it.
TEST(Busca, DaPosicaoDeChuteUmaExpansaoChegaNaBola) {
    TArquivoDados dados = cenarios::Cenario(9, 7, 10, 7);
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    EXPECT_EQ(busca.Escolhas(), 1);
    ASSERT_NE(busca.NohFinal, nullptr);
    EXPECT_EQ(busca.NohFinal->G, 1);
    EXPECT_EQ(busca.NohFinal->Pai, busca.Fechados()[0]);
    EXPECT_EQ(CelulasDe(busca.Abertos()),
              (Celulas{{8, 6}, {8, 7}, {8, 8}, {9, 6}, {9, 7}, {9, 8}, {10, 6}, {10, 7}, {10, 8}}));
    EXPECT_EQ(busca.Abertos()[7], busca.NohFinal);
    // the same cell at two values of G: two nodes, both held
    EXPECT_EQ(busca.Abertos()[4]->G, 1);
    EXPECT_EQ(busca.Fechados()[0]->G, 0);
}

TEST(Busca, CercadoPorAdversariosParadosEsvaziaAListaAbertaSemRota) {
    TArquivoDados dados = cenarios::Cenario(5, 5, 10, 7);
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) cenarios::PoeAdversario(dados, {5 + dx, 5 + dy, 0, 0});
    TBuscaA busca;
    EXPECT_FALSE(busca.Busca(dados));
    EXPECT_EQ(busca.NohFinal, nullptr);
    EXPECT_EQ(busca.Escolhas(), 1);
    EXPECT_TRUE(busca.Fechados()[0]->Filhos.empty());
    EXPECT_TRUE(busca.Abertos().empty());
}

// A repeat found for a second parent is the node the first parent made: its Pai
// stays the first parent, which was taken from the open list earlier.
TEST(Busca, RepetidoApontaParaONoGeradoPrimeiro) {
    TArquivoDados dados = CenarioDoExemplo();
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    const auto fechados = busca.Fechados();
    int repetidos = 0;
    for (size_t i = 0; i < fechados.size(); ++i) {
        for (const TNOH* filho : fechados[i]->Filhos) {
            EXPECT_EQ(filho->G, fechados[i]->G + 1);
            if (filho->Pai == fechados[i]) continue;
            ++repetidos;
            const auto pai = std::find(fechados.begin(), fechados.end(), filho->Pai);
            ASSERT_NE(pai, fechados.end());
            EXPECT_LT(pai - fechados.begin(), static_cast<std::ptrdiff_t>(i));
        }
    }
    EXPECT_GT(repetidos, 0);
}

TEST(Busca, SemSaidaParaNoLimitePadrao) {
    TArquivoDados dados = cenarios::CenarioSemSaida();
    TBuscaA busca;
    EXPECT_EQ(busca.LimiteBusca, 2000);
    EXPECT_FALSE(busca.Busca(dados));
    EXPECT_EQ(busca.NohFinal, nullptr);
    EXPECT_EQ(busca.Escolhas(), 2000);
}

struct CasoLimite {
    int32_t limite;
    bool achou;
    int32_t escolhas;
};

class LimiteBuscaTest : public testing::TestWithParam<CasoLimite> {};

// The bound is checked before each pick: with 16 the pick whose expansion reaches
// the goal is never made.
TEST_P(LimiteBuscaTest, TerminaComoSeAListaAbertaEsvaziasse) {
    TArquivoDados dados = CenarioDoExemplo();
    TBuscaA busca;
    busca.LimiteBusca = GetParam().limite;
    EXPECT_EQ(busca.Busca(dados), GetParam().achou);
    EXPECT_EQ(busca.Escolhas(), GetParam().escolhas);
    EXPECT_EQ(busca.NohFinal != nullptr, GetParam().achou);
}

INSTANTIATE_TEST_SUITE_P(Casos, LimiteBuscaTest,
                         testing::Values(CasoLimite{17, true, 17}, CasoLimite{16, false, 16}, CasoLimite{1, false, 1},
                                         CasoLimite{0, false, 0}, CasoLimite{-5, false, 0}));

TEST(Busca, LimiteZeroNaoEscolheNemOInicialNoObjetivo) {
    TArquivoDados dados = cenarios::Cenario(10, 7, 10, 7);
    TBuscaA busca;
    busca.LimiteBusca = 0;
    EXPECT_FALSE(busca.Busca(dados));
    EXPECT_EQ(busca.NohFinal, nullptr);
}

// A search that found a route followed by one that gives up: nothing of the first
// survives in the answer of the second.
TEST(Busca, ResultadoAnteriorNaoSobreviveANovaBusca) {
    TArquivoDados comRota = CenarioDoExemplo();
    TArquivoDados semSaida = cenarios::CenarioSemSaida();
    TBuscaA busca;
    busca.LimiteBusca = 300;
    ASSERT_TRUE(busca.Busca(comRota));
    EXPECT_FALSE(busca.Busca(semSaida));
    EXPECT_EQ(busca.NohFinal, nullptr);
    ASSERT_TRUE(busca.Busca(comRota));
    EXPECT_EQ(busca.Escolhas(), 17);
    EXPECT_EQ(Rota(busca).size(), 9u);
}

}  // namespace
