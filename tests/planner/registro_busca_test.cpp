// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/registro_busca.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "planner/busca_a.h"
#include "referencia/cenarios_busca.h"

using namespace tardomil;

namespace {

// A planner that records every search into its own record.
struct BuscaRegistrada {
    TRegistroBusca registro;
    TBuscaA busca;

    // The search keeps the address of this object's own record, so the object must stay where it
    // was built; a copy's search would still write to the first one's record.
    explicit BuscaRegistrada(int32_t limite = TBuscaA::LimiteBuscaPadrao) {
        busca.LimiteBusca = limite;
        busca.Registro = &registro;
    }
};

// The first pick of a search: the robot's cell and its nine moves.
TEscolhaRegistrada PrimeiraEscolha(TArquivoDados dados) {
    // With a limit of 1 the search stops after expanding the start, so the record holds just that
    // pick.
    BuscaRegistrada b(1);
    b.busca.Busca(dados);
    EXPECT_EQ(b.registro.Escolhas.size(), 1u);
    // The pick is returned by value because the record dies with b; at(0) throws if nothing was
    // recorded, as the check above does not stop the function.
    return b.registro.Escolhas.at(0);
}

struct CasoDestino {
    const char* nome;
    // A function and not a ready scene, so that each scene is built inside the test that uses it.
    TArquivoDados (*cria)();
    size_t candidato;  // in Expande's order: (-1,-1) (-1,0) (-1,1) (0,-1) (0,0) (0,1) (1,-1) (1,0) (1,1)
    DestinoCandidato destino;
    const char* texto;
};

// GoogleTest finds this function by its name and uses it to print the parameter; without it the
// case would be shown as raw bytes.
void PrintTo(const CasoDestino& caso, std::ostream* os) { *os << caso.nome; }

class DestinoDoCandidatoTest : public testing::TestWithParam<CasoDestino> {};

TEST_P(DestinoDoCandidatoTest, PrimeiraRegraQueRecusaComSeuMotivo) {
    const CasoDestino& caso = GetParam();
    const TEscolhaRegistrada escolha = PrimeiraEscolha(caso.cria());
    ASSERT_EQ(escolha.Candidatos.size(), 9u);
    // Where several rules would refuse a move, the record must hold the first one that applies, so
    // these cases fix the order of the rules as well as their results.
    EXPECT_EQ(escolha.Candidatos[caso.candidato].Destino, caso.destino);
    EXPECT_EQ(TextoDoDestino(caso.destino), caso.texto);
    // The cells are the nine moves whatever became of them.
    for (size_t k = 0; k < 9; ++k) {
        // The index is (i + 1) * 3 + (j + 1): k = 7 gives i = 7 / 3 - 1 = 1 and j = 7 % 3 - 1 = 0,
        // the move (1, 0).
        const auto i = static_cast<int32_t>(k / 3) - 1;
        const auto j = static_cast<int32_t>(k % 3) - 1;
        EXPECT_EQ(escolha.Candidatos[k].Celula, (TEstado{escolha.Noh.Celula.X + i, escolha.Noh.Celula.Y + j}));
    }
}

// The ball on (10, 7) has its kick positions in column 9; (11, 7) is not one of them.
INSTANTIATE_TEST_SUITE_P(
    Casos, DestinoDoCandidatoTest,
    testing::Values(CasoDestino{"bola fora da posição de chute", [] { return cenarios::Cenario(11, 7, 10, 7); }, 1,
                                DestinoCandidato::RecusaBola, "bola só a partir de uma posição de chute"},
                    CasoDestino{"bola antes da chegada de um adversário",
                                [] {
                                    // The opponent steps from (9, 7) to (10, 7), the very cell the
                                    // robot tries to enter, so the arrival rule would refuse the
                                    // move too; the ball rule must come first.
                                    return cenarios::Cenario(11, 7, 10, 7, {{9, 7, 1, 0}});
                                },
                                1, DestinoCandidato::RecusaBola, "bola só a partir de uma posição de chute"},
                    CasoDestino{"chegada de um adversário",
                                [] {
                                    // The opponent moves from (6, 5) onto the robot's cell (5, 5),
                                    // so staying put, candidate 4, is refused.
                                    return cenarios::Cenario(5, 5, 10, 7, {{6, 5, -1, 0}});
                                },
                                4, DestinoCandidato::RecusaChegada, "adversário previsto nesta célula neste tempo"},
                    CasoDestino{"cruzamento com um adversário",
                                [] {
                                    // Same scene, other move: the robot goes to (6, 5) while the
                                    // opponent goes to (5, 5). Nobody ends on the robot's new
                                    // cell, but the two swap places.
                                    return cenarios::Cenario(5, 5, 10, 7, {{6, 5, -1, 0}});
                                },
                                7, DestinoCandidato::RecusaCruzamento, "cruzaria com um adversário"},
                    CasoDestino{"chegada de um segundo adversário antes do cruzamento com o primeiro",
                                [] {
                                    // The first opponent swaps places with the robot, and the
                                    // second arrives on (6, 5) at the same time. Both rules apply,
                                    // and arrival is the one reported.
                                    return cenarios::Cenario(5, 5, 10, 7, {{6, 5, -1, 0}, {7, 5, -1, 0}});
                                },
                                7, DestinoCandidato::RecusaChegada, "adversário previsto nesta célula neste tempo"},
                    CasoDestino{"o passo diagonal não cruza",
                                [] {
                                    // Robot and opponent swap (5, 5) and (6, 6) along the
                                    // diagonal, and the move is still kept: the crossing rule does
                                    // not cover this swap.
                                    return cenarios::Cenario(5, 5, 10, 7, {{6, 6, -1, -1}});
                                },
                                8, DestinoCandidato::Novo, "novo nó"},
                    CasoDestino{"da posição de chute na bola", [] { return cenarios::Cenario(9, 7, 10, 7); }, 7,
                                DestinoCandidato::Objetivo, "célula objetivo"}));

// A kept move is a repeat exactly when an earlier pick generated the same cell at
// the same G.
TEST(RegistroBusca, EstadoJaMantidoEhRepetido) {
    TArquivoDados dados = cenarios::CenarioSemSaida();
    // The scene has no way out, so the limit is what ends the search; 200 picks leave room for
    // states to come up again.
    BuscaRegistrada b(200);
    b.busca.Busca(dados);
    const TRegistroBusca& registro = b.registro;
    // Cell and G of each move kept so far. The start need not be put in, as its G is 0 and a
    // generated state has at least 1.
    std::set<std::tuple<int32_t, int32_t, int64_t>> gerados;
    int repetidos = 0;
    for (const TEscolhaRegistrada& e : registro.Escolhas) {
        for (const TCandidatoRegistrado& c : e.Candidatos) {
            // Refused moves and the goal are left out, since only these two results say whether
            // the state was already kept.
            if (c.Destino != DestinoCandidato::Novo && c.Destino != DestinoCandidato::Repetido) continue;
            // emplace reports true only for a key not yet in the set, which makes this an
            // independent count of first appearances; G + 1 is the G of the successor.
            const bool novo = gerados.emplace(c.Celula.X, c.Celula.Y, e.Noh.G + 1).second;
            EXPECT_EQ(c.Destino, novo ? DestinoCandidato::Novo : DestinoCandidato::Repetido);
            repetidos += !novo;
        }
    }
    // Without at least one repeat, the loop above would pass without having tested that result.
    EXPECT_GT(repetidos, 0);
    EXPECT_EQ(TextoDoDestino(DestinoCandidato::Repetido), "estado (célula, G) já mantido");
}

// Every pick as the open list ordered it: F = G + H, H from the kick positions, the
// start first with G = 0 and no parent, every other pick one step after its parent.
void ConfereEscolhas(const TRegistroBusca& registro, const TArquivoDados& dados) {
    // A fatal check leaves only this function; the test that called it goes on with its own
    // checks.
    ASSERT_FALSE(registro.Escolhas.empty());
    const TEscolhaRegistrada& inicio = registro.Escolhas[0];
    EXPECT_EQ(inicio.Noh.Celula, dados.Robo);
    EXPECT_EQ(inicio.Noh.G, 0);
    EXPECT_EQ(inicio.Pai, -1);
    for (size_t i = 0; i < registro.Escolhas.size(); ++i) {
        const TEscolhaRegistrada& e = registro.Escolhas[i];
        EXPECT_EQ(e.Noh.F, static_cast<double>(e.Noh.G) + e.Noh.H);
        // H is worked out again from the kick positions, so this fits only searches run with the
        // default heuristic.
        EXPECT_EQ(e.Noh.H, TBuscaA::Heuristica(e.Noh.Celula, dados.Alvos));
        ASSERT_FALSE(e.FrenteDosAbertos.empty());
        EXPECT_LE(e.FrenteDosAbertos.size(), size_t{TRegistroBusca::EntradasDaFrente});
        // The front is taken before the pick leaves the open list, so the pick itself is its first
        // entry. TamanhoAbertos, by contrast, is the size after the pick was removed and its
        // successors added.
        EXPECT_EQ(e.FrenteDosAbertos[0], e.Noh);
        for (const TNohRegistrado& n : e.FrenteDosAbertos) {
            EXPECT_EQ(n.F, static_cast<double>(n.G) + n.H);
            // Ties are allowed: the pick has the smallest F of the front but need not be the only
            // node with it.
            EXPECT_GE(n.F, e.Noh.F);
        }
        if (i == 0) continue;
        ASSERT_GE(e.Pai, 0);
        // A node enters the open list only when its parent is expanded, so the parent's index must
        // be lower than its own.
        ASSERT_LT(static_cast<size_t>(e.Pai), i);
        EXPECT_EQ(e.Noh.G, registro.Escolhas[static_cast<size_t>(e.Pai)].Noh.G + 1);
    }
}

TArquivoDados Cercado() {
    TArquivoDados dados = cenarios::Cenario(5, 5, 10, 7);
    // The nine opponents stand still, one of them on the robot's own cell. That one matters:
    // without it the robot could wait in place, and the open list would not run empty.
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) cenarios::PoeAdversario(dados, {5 + dx, 5 + dy, 0, 0});
    return dados;
}

struct CasoFim {
    const char* nome;
    TArquivoDados (*cria)();
    FimDaBusca fim;
};

void PrintTo(const CasoFim& caso, std::ostream* os) { *os << caso.nome; }

class FimDaBuscaTest : public testing::TestWithParam<CasoFim> {};

// Each way a search ends, with the record telling the same search as the planner's
// lists: as many picks, the open list's final size, the route's cells.
TEST_P(FimDaBuscaTest, RegistroContaABuscaInteira) {
    TArquivoDados dados = GetParam().cria();
    BuscaRegistrada b;
    // Busca returns true only when a route was found; reaching the limit and running out of nodes
    // both give false.
    EXPECT_EQ(b.busca.Busca(dados), GetParam().fim == FimDaBusca::Rota);
    ConfereEscolhas(b.registro, dados);
    EXPECT_EQ(b.registro.Fim, GetParam().fim);
    EXPECT_EQ(static_cast<int32_t>(b.registro.Escolhas.size()), b.busca.Escolhas());
    EXPECT_EQ(b.registro.Escolhas.back().TamanhoAbertos, static_cast<int32_t>(b.busca.Abertos().size()));
    // The pick that ends the search is recorded with its nine moves too, whether it reached the
    // goal, the limit or an empty list.
    for (const TEscolhaRegistrada& e : b.registro.Escolhas) EXPECT_EQ(e.Candidatos.size(), 9u);
    std::vector<TEstado> rota;
    // The parents lead from the goal back to the start, so each cell is put in front to give the
    // route in walking order. A null NohFinal leaves the route empty, and the record must then be
    // empty as well.
    for (const TNOH* n = b.busca.NohFinal; n != nullptr; n = n->Pai) rota.insert(rota.begin(), *n->Estado);
    EXPECT_EQ(b.registro.Rota, rota);
}

INSTANTIATE_TEST_SUITE_P(Casos, FimDaBuscaTest,
                         testing::Values(CasoFim{"rota",
                                                 [] {
                                                     return cenarios::Cenario(2, 7, 10, 7, {{15, 3, 0, 1}});
                                                 },
                                                 FimDaBusca::Rota},
                                         CasoFim{"limite", cenarios::CenarioSemSaida, FimDaBusca::Limite},
                                         CasoFim{"lista aberta vazia", Cercado, FimDaBusca::Esgotada}));

// A record given to a second search holds that search alone.
TEST(RegistroBusca, SegundaBuscaApagaAPrimeira) {
    TArquivoDados semSaida = cenarios::CenarioSemSaida();
    TArquivoDados cercado = Cercado();
    BuscaRegistrada b(50);
    b.busca.Busca(semSaida);
    EXPECT_FALSE(b.busca.Busca(cercado));
    EXPECT_EQ(b.registro.Fim, FimDaBusca::Esgotada);
    // The first search ran in a scene with no way out and a limit of 50; one pick here shows that
    // its picks were cleared and not added to.
    ASSERT_EQ(b.registro.Escolhas.size(), 1u);
    // The start was taken out and its nine moves were all refused, so nothing is left open.
    EXPECT_EQ(b.registro.Escolhas[0].TamanhoAbertos, 0);
    EXPECT_TRUE(b.registro.Rota.empty());
}

// The robot on the goal cell: one pick, which is not expanded, and a route of one cell.
TEST(RegistroBusca, RoboJaNoObjetivo) {
    TArquivoDados dados = cenarios::Cenario(10, 7, 10, 7);
    BuscaRegistrada b;
    ASSERT_TRUE(b.busca.Busca(dados));
    EXPECT_EQ(b.registro.Fim, FimDaBusca::Rota);
    ASSERT_EQ(b.registro.Escolhas.size(), 1u);
    // The goal is checked when a node is picked, before it is expanded, so code that reads a
    // record cannot count on nine candidates in this one case.
    EXPECT_TRUE(b.registro.Escolhas[0].Candidatos.empty());
    EXPECT_EQ(b.registro.Rota, (std::vector<TEstado>{{10, 7}}));
}

}  // namespace
