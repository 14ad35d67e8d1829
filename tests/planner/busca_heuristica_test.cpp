// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "planner/busca_a.h"
#include "referencia/cenarios_busca.h"

using namespace tardomil;

namespace {

// Checks the heuristic on its own and then the state a search leaves in its nodes. The first tests
// call the static `Heuristica` with a cell and a hand-built target list, so no search runs. The
// later ones run `Busca` on a small scene and read the open and closed lists afterwards. They rest
// on one ownership rule: the start node points at the scene's `Robo`, while the other nodes point
// at a cell of their own, so the scene must outlive any use of the start node.
TListaAlvos Alvos(std::initializer_list<TEstado> celulas) {
    TListaAlvos alvos;
    for (const TEstado& c : celulas) alvos.Adiciona(c);
    return alvos;
}

struct CasoHeuristica {
    TEstado celula;
    double esperado;
};

class HeuristicaTest : public testing::TestWithParam<CasoHeuristica> {};

TEST_P(HeuristicaTest, DistanciaAoAlvoMaisProximo) {
    const auto alvos = Alvos({{9, 6}, {9, 7}, {9, 8}});
    EXPECT_EQ(TBuscaA::Heuristica(GetParam().celula, alvos), GetParam().esperado);
}

// The distance is the sum of the column and row gaps: from (10, 5) the nearest target is (9, 6), 1
// + 1 = 2, where a king's move would count 1. From (9, 10010) the nearest is (9, 8), 10002 away,
// cut to 10000.
INSTANTIATE_TEST_SUITE_P(Casos, HeuristicaTest,
                         testing::Values(CasoHeuristica{{9, 7}, 0}, CasoHeuristica{{2, 7}, 7},
                                         CasoHeuristica{{10, 5}, 2}, CasoHeuristica{{-1, 7}, 10},
                                         // farther than 10000: the ceiling
                                         CasoHeuristica{{9, 10010}, 10000}));

TEST(Heuristica, SemAlvosValeDezMilEmQualquerCelula) {
    const TListaAlvos vazia;
    for (const TEstado& c : {TEstado{0, 0}, TEstado{-5, 30}, TEstado{INT32_MAX, INT32_MIN}})
        EXPECT_EQ(TBuscaA::Heuristica(c, vazia), 10000);
}

// The distance is exact: cells at the two ends of the 32-bit range are far apart,
// although their difference would wrap to a small number.
TEST(Heuristica, NaoDaVoltaNosExtremosDosInteiros) {
    // The gap is 2^32 - 1, which in 32 bits would wrap to 1 or -1.
    EXPECT_EQ(TBuscaA::Heuristica({INT32_MIN, 0}, Alvos({{INT32_MAX, 0}})), 10000);
    EXPECT_EQ(TBuscaA::Heuristica({0, INT32_MAX}, Alvos({{0, INT32_MIN}})), 10000);
}

// The nearest is (6, 5), 2 + 1 = 3 away; (9, 7) is 5 + 3 = 8 away however often it is listed.
TEST(Heuristica, AlvosRepetidosNaoMudamADistancia) {
    EXPECT_EQ(TBuscaA::Heuristica({4, 4}, Alvos({{9, 7}, {9, 7}, {6, 5}, {9, 7}, {6, 5}})), 3);
}

// A planner that may make no pick shows what Inicializa leaves: the start node alone.
TEST(Inicializa, SementeEhOProprioRoboComFIgualAH) {
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
    TBuscaA busca;
    busca.LimiteBusca = 0;
    EXPECT_FALSE(busca.Busca(dados));
    ASSERT_EQ(busca.Abertos().size(), 1u);
    EXPECT_TRUE(busca.Fechados().empty());
    const TNOH& inicio = *busca.Abertos()[0];
    // Compares addresses, not coordinates: a copy of the robot's cell would fail here.
    EXPECT_EQ(inicio.Estado, &dados.Robo);
    EXPECT_EQ(inicio.G, 0);
    // Measured to the kick position (9, 7), not to the ball, which is 8 away.
    EXPECT_EQ(inicio.H, 7);
    EXPECT_EQ(inicio.F, inicio.H);
    EXPECT_EQ(inicio.Pai, nullptr);
    EXPECT_EQ(busca.NohFinal, nullptr);
}

TEST(Inicializa, NovaBuscaLargaOsNosDaAnteriorEMantemORobo) {
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    dados.Robo = {4, 6};
    // With no pick allowed, anything beyond the start node would be left over from the first
    // search.
    busca.LimiteBusca = 0;
    busca.Busca(dados);
    ASSERT_EQ(busca.Abertos().size(), 1u);
    EXPECT_TRUE(busca.Fechados().empty());
    EXPECT_EQ(busca.Abertos()[0]->Estado, &dados.Robo);
    EXPECT_EQ(dados.Robo.X, 4);
    EXPECT_EQ(dados.Robo.Y, 6);
}

// Moving the robot after a search moves the start node with it: its cell is Robo.
TEST(Inicializa, MoverORoboMoveONoInicial) {
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    const TNOH* inicio = busca.Fechados()[0];
    dados.Robo = {3, 6};
    EXPECT_EQ(inicio->Estado->X, 3);
    EXPECT_EQ(inicio->Estado->Y, 6);
    for (const TNOH* n : busca.Fechados()) {
        // The start node is the one exception, as its cell belongs to the scene.
        if (n == inicio) continue;
        EXPECT_EQ(n->Estado, &n->CelulaPropria);
    }
}

TEST(Inicializa, DestruirOPlanejadorPreservaOCenario) {
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
    {
        // The inner scope destroys the planner, and its nodes with it, before the scene is read
        // again.
        TBuscaA busca;
        ASSERT_TRUE(busca.Busca(dados));
    }
    EXPECT_EQ(dados.Robo.X, 2);
    EXPECT_EQ(dados.Robo.Y, 7);
    EXPECT_EQ(dados.Alvos.Count(), 1);
}

TEST(Inicializa, NenhumNoTemProximoAoSairDaBusca) {
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    for (const TNOH* n : busca.Fechados()) EXPECT_EQ(n->Proximo, nullptr);
    for (const TNOH* n : busca.Abertos()) EXPECT_EQ(n->Proximo, nullptr);
}

}  // namespace
