// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <utility>
#include <vector>

#include "planner/busca_a.h"
#include "planner/regras_movimento.h"
#include "referencia/busca_referencia.h"
#include "referencia/cenarios_busca.h"

using namespace tardomil;

namespace {

using Celulas = std::vector<std::pair<int32_t, int32_t>>;

// Checks which cells a node can move to and in what order. A scene goes into TRegrasMovimento,
// Sucessores returns the accepted candidates for an origin, a time index and a kick-position flag,
// and CelulasDe turns the first Quantos of them into pairs, so that a comparison covers both
// content and order. Hand-worked cases fix each rule, one test looks at the nodes the search makes
// from these moves, and the last compares random scenes with the literal expansion in referencia.
Celulas CelulasDe(const TCandidatos& candidatos) {
    Celulas celulas;
    for (int32_t i = 0; i < candidatos.Quantos; ++i)
        celulas.emplace_back(candidatos.Celulas[static_cast<size_t>(i)].X,
                             candidatos.Celulas[static_cast<size_t>(i)].Y);
    return celulas;
}

// One call of Sucessores and its expected answer. t is the time index of the origin, so opponents
// are predicted at t + 1 for the arrival. naPosicaoDeChute is given outright, not derived from the
// ball, which lets two cases with the same origin and ball differ in the flag alone.
struct CasoExpande {
    const char* nome;
    TEstado origem;
    int32_t t;
    bool naPosicaoDeChute;
    TEstado bola;
    std::vector<TAdversario> adversarios;
    Celulas esperado;
};

// GoogleTest finds this overload through the namespace of CasoExpande and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const CasoExpande& caso, std::ostream* os) { *os << caso.nome; }

class ExpandeTest : public testing::TestWithParam<CasoExpande> {};

// The vectors must match element by element: columns -1, 0, 1 and, within each, rows -1, 0, 1,
// with refused moves left out and no gap in their place.
TEST_P(ExpandeTest, SucessoresNaOrdemDosNoveMovimentos) {
    const CasoExpande& caso = GetParam();
    TArquivoDados dados;
    dados.Bola.X = caso.bola.X;
    dados.Bola.Y = caso.bola.Y;
    for (const TAdversario& a : caso.adversarios) cenarios::PoeAdversario(dados, a);
    const TRegrasMovimento regras(dados);
    EXPECT_EQ(CelulasDe(regras.Sucessores(caso.origem, caso.t, caso.naPosicaoDeChute)), caso.esperado);
}

// No origin used with this ball has it among its nine candidates, so in those cases only opponents
// can refuse a move.
const TEstado BolaLonge{100, 100};

// An opponent on (6, 5) with velocity (-1, 0) arrives on (5, 5), so staying there is refused;
// stepping to (6, 5) would swap cells with it and is refused too. With velocity (-2, 0) it lands
// on (4, 5), so only that cell is lost. At t = 3, one starting on (2, 5) with velocity (1, 0)
// blocks 2 + 4 = 6. Candidate cells wrap at 32 bits but predictions do not: INT32_MAX + 1 becomes
// INT32_MIN and meets an opponent there, while one predicted on -2^32 does not come back to column
// 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExpandeTest,
    testing::Values(CasoExpande{"nove sucessores, a própria célula em quinto",
                                {0, 0},
                                0,
                                false,
                                BolaLonge,
                                {},
                                {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}},
                    CasoExpande{"chegada recusa ficar e o cruzamento recusa o passo reto",
                                {5, 5},
                                0,
                                false,
                                BolaLonge,
                                {{6, 5, -1, 0}},
                                {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 6}}},
                    CasoExpande{"o passo diagonal não passa pelo teste de cruzamento",
                                {5, 5},
                                0,
                                false,
                                BolaLonge,
                                {{6, 6, -1, -1}},
                                {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}},
                    CasoExpande{"o índice de tempo conta",
                                {5, 5},
                                3,
                                false,
                                BolaLonge,
                                {{2, 5, 1, 0}},
                                {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}, {6, 4}, {6, 6}}},
                    CasoExpande{"entra na bola a partir de uma posição de chute",
                                {9, 7},
                                0,
                                true,
                                {10, 7},
                                {},
                                {{8, 6}, {8, 7}, {8, 8}, {9, 6}, {9, 7}, {9, 8}, {10, 6}, {10, 7}, {10, 8}}},
                    CasoExpande{"não entra na bola fora de uma posição de chute",
                                {9, 7},
                                0,
                                false,
                                {10, 7},
                                {},
                                {{8, 6}, {8, 7}, {8, 8}, {9, 6}, {9, 7}, {9, 8}, {10, 6}, {10, 8}}},
                    CasoExpande{"adversário parado bloqueia sua célula em qualquer tempo",
                                {5, 5},
                                1000,
                                false,
                                BolaLonge,
                                {{6, 5, 0, 0}},
                                {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}, {6, 4}, {6, 6}}},
                    CasoExpande{"a previsão fora do campo continua bloqueando",
                                {30, 6},
                                2,
                                false,
                                BolaLonge,
                                {{24, 7, 2, 0}},
                                {{29, 5}, {29, 6}, {29, 7}, {30, 5}, {30, 6}, {31, 5}, {31, 6}, {31, 7}}},
                    CasoExpande{"sem cruzamento quando o adversário não chega à origem",
                                {5, 5},
                                0,
                                false,
                                BolaLonge,
                                {{6, 5, -2, 0}},
                                {{4, 4}, {4, 6}, {5, 4}, {5, 5}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}},
                    CasoExpande{"a célula candidata dá a volta nos 32 bits e encontra a previsão",
                                {INT32_MAX, 0},
                                0,
                                false,
                                BolaLonge,
                                {{0, 0, INT32_MIN, 0}},
                                {{INT32_MAX - 1, -1},
                                 {INT32_MAX - 1, 0},
                                 {INT32_MAX - 1, 1},
                                 {INT32_MAX, -1},
                                 {INT32_MAX, 0},
                                 {INT32_MAX, 1},
                                 {INT32_MIN, -1},
                                 {INT32_MIN, 1}}},
                    CasoExpande{"a previsão passa dos 32 bits e não volta à origem",
                                {0, 0},
                                1,
                                false,
                                BolaLonge,
                                {{0, 0, INT32_MIN, 0}},
                                {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}},
                    CasoExpande{"o tempo seguinte passa dos 32 bits: a previsão exata não volta à origem",
                                {INT32_MIN, 3},
                                INT32_MAX,
                                false,
                                BolaLonge,
                                {{0, 3, 1, 0}},
                                {{INT32_MAX, 2},
                                 {INT32_MAX, 3},
                                 {INT32_MAX, 4},
                                 {INT32_MIN, 2},
                                 {INT32_MIN, 3},
                                 {INT32_MIN, 4},
                                 {INT32_MIN + 1, 2},
                                 {INT32_MIN + 1, 3},
                                 {INT32_MIN + 1, 4}}}));

// The successors that the search creates: G one more than the node's, H from the
// kick positions, F = G + H, the node as Pai, a cell of their own.
TEST(Expande, NosCriadosPelaBusca) {
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
    TBuscaA busca;
    // One pick expands the start node and stops, far from the goal, so Busca returns false and the
    // open list holds just the first generation.
    busca.LimiteBusca = 1;
    EXPECT_FALSE(busca.Busca(dados));
    const TNOH* inicio = busca.Fechados()[0];
    ASSERT_EQ(inicio->Filhos.size(), 9u);
    // The same pointers in the same order: Filhos and the open list share the nodes, and the start
    // node has left the open list.
    EXPECT_EQ(std::vector<TNOH*>(busca.Abertos().begin(), busca.Abertos().end()),
              std::vector<TNOH*>(inicio->Filhos.begin(), inicio->Filhos.end()));
    for (const TNOH* filho : inicio->Filhos) {
        EXPECT_EQ(filho->G, 1);
        EXPECT_EQ(filho->H, TBuscaA::Heuristica(*filho->Estado, dados.Alvos));
        EXPECT_EQ(filho->F, filho->G + filho->H);
        EXPECT_EQ(filho->Pai, inicio);
        EXPECT_EQ(filho->Estado, &filho->CelulaPropria);
        EXPECT_TRUE(filho->Filhos.empty());
    }
    // Index 4 is the move that stays put. It is a new node on the robot's cell with G = 1, not a
    // repeat of the start node at G = 0.
    EXPECT_EQ(inicio->Filhos[4]->Estado->X, 2);
    EXPECT_EQ(inicio->Filhos[4]->Estado->Y, 7);
}

// The same moves as the literal expansion, at time indexes from the start of a
// search to the end of the 32-bit range, with opponents of any velocity.
TEST(Expande, IgualAExpansaoLiteralEmQualquerTempo) {
    // The fixed seed repeats the same draws on each run. Adding or removing a draw changes the
    // scenes that follow.
    std::mt19937 gerador(2024);
    auto entre = [&gerador](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(gerador); };
    // For INT32_MAX the arrival time t + 1 no longer fits in 32 bits, which is where exact and
    // wrapped predictions part.
    const std::vector<int32_t> tempos = {0, 1, 2, 7, 1999, 1 << 20, INT32_MAX - 1, INT32_MAX};
    for (int rodada = 0; rodada < 400; ++rodada) {
        TArquivoDados dados = cenarios::CenarioAleatorio(gerador);
        // Column and column velocity span the whole 32-bit range, so predictions can go far beyond
        // it. The braces evaluate the draws from left to right, which keeps their order fixed.
        if (rodada % 4 == 0)
            cenarios::PoeAdversario(
                dados, {entre(INT32_MIN, INT32_MAX), entre(-3, 3), entre(INT32_MIN, INT32_MAX), entre(-3, 3)});
        const TRegrasMovimento regras(dados);
        referencia::TBuscaReferencia literal;
        for (const int32_t t : tempos) {
            TEstado origem{entre(-2, 26), entre(-2, 16)};
            // Nodes beside an opponent's predicted cells are the ones that matter.
            if (dados.Adversarios.Count() > 0 && rodada % 2 == 1) {
                // Soma32 does the sum because t can be INT32_MAX, where a plain signed + would
                // overflow.
                const TEstado prevista = dados.Adversarios.Items(0).CelulaApos(Soma32(t, 1));
                // An offset of at most one in each axis makes the predicted cell one of the nine
                // candidates of the origin.
                origem = {Soma32(prevista.X, entre(-1, 1)), Soma32(prevista.Y, entre(-1, 1))};
            }
            referencia::TNohRef noh;
            // The node only points at origem, which therefore has to live until the expansion is
            // done.
            noh.Estado = &origem;
            noh.G = t;
            // The same H serves both sides: it goes into the reference node, and H == 0 becomes
            // the kick-position flag of Sucessores.
            noh.H = referencia::TBuscaReferencia::Heuristica(origem, dados.Alvos);
            const referencia::ListaNos filhos = literal.ExpandeEm(dados, noh);
            Celulas esperado;
            for (const auto& filho : filhos) esperado.emplace_back(filho->Estado->X, filho->Estado->Y);
            // The first mismatch ends the test, and the message gives the round and time index
            // needed to find it again.
            ASSERT_EQ(CelulasDe(regras.Sucessores(origem, t, noh.H == 0)), esperado)
                << "rodada " << rodada << ", t " << t;
        }
    }
}

}  // namespace
