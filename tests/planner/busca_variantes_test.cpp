// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "planner/busca_a.h"
#include "planner/registro_busca.h"
#include "referencia/cenarios_busca.h"

using namespace tardomil;

namespace {

// Steps of the route a variant finds on the scene, or none.
std::optional<size_t> Passos(TArquivoDados& dados, TVariantePlanejador variante) {
    TBuscaA busca;
    busca.Variante = variante;
    if (!busca.Busca(dados)) return std::nullopt;
    size_t passos = 0;
    for (const TNOH* noh = busca.NohFinal; noh->Pai != nullptr; noh = noh->Pai) ++passos;
    return passos;
}

const TVariantePlanejador kManhattan{TipoHeuristica::Manhattan, TipoPlanejador::Tempo};
const TVariantePlanejador kChebyshev{TipoHeuristica::Chebyshev, TipoPlanejador::Tempo};
const TVariantePlanejador kZero{TipoHeuristica::Zero, TipoPlanejador::Tempo};
const TVariantePlanejador kSemTempo{TipoHeuristica::Manhattan, TipoPlanejador::SemTempo};

// Both admissible estimates find a shortest route over the states in time; the
// program's may find a longer one, never a shorter one. The scenes cover the flight's
// goal cell too, ahead of the ball.
TEST(Variantes, ChebyshevEZeroAchamRotasDeMesmoTamanhoNuncaMaioresQueManhattan) {
    std::mt19937 gerador(20261216);
    int comparadas = 0;
    int manhattanMaisLonga = 0;
    for (int cena = 0; cena < 400; ++cena) {
        TArquivoDados dados = cenarios::CenarioAleatorio(gerador);
        if (cena % 4 == 0) dados.Objetivo = {dados.Bola.X + 2, dados.Bola.Y + 1};
        const auto chebyshev = Passos(dados, kChebyshev);
        const auto zero = Passos(dados, kZero);
        const auto manhattan = Passos(dados, kManhattan);
        if (chebyshev && zero) {
            EXPECT_EQ(*chebyshev, *zero) << "cena " << cena;
            ++comparadas;
        }
        if (chebyshev && manhattan) {
            EXPECT_LE(*chebyshev, *manhattan) << "cena " << cena;
            if (*chebyshev < *manhattan) ++manhattanMaisLonga;
        }
    }
    EXPECT_GT(comparadas, 100);
    EXPECT_GT(manhattanMaisLonga, 0);
}

// The search's first pick is the start node: its H is the estimate of the robot's cell.
double HDoInicio(TArquivoDados& dados, TipoHeuristica heuristica) {
    TBuscaA busca;
    TRegistroBusca registro;
    busca.Registro = &registro;
    busca.Variante.Heuristica = heuristica;
    busca.LimiteBusca = 1;
    busca.Busca(dados);
    return registro.Escolhas.front().Noh.H;
}

// Ball on (10, 7), goal mouth in column 20: kick positions (9, 6), (9, 7), (9, 8).
TEST(Variantes, CadaHeuristicaMedeASuaDistancia) {
    struct Caso {
        TipoHeuristica heuristica;
        TEstado robo;
        std::optional<TEstado> objetivoEmVoo;
        int64_t h;
    };
    const Caso casos[] = {
        {TipoHeuristica::Manhattan, {8, 6}, {}, 2},  // one diagonal step counted as two
        {TipoHeuristica::Chebyshev, {8, 6}, {}, 1},
        {TipoHeuristica::Zero, {8, 6}, {}, 0},
        {TipoHeuristica::Chebyshev, {2, 7}, {}, 7},
        // While the ball flies the program's H still measures to the old kick
        // positions; the king moves measure to the goal cell ahead of the ball.
        {TipoHeuristica::Manhattan, {11, 3}, TEstado{12, 7}, 6},
        {TipoHeuristica::Chebyshev, {11, 3}, TEstado{12, 7}, 4},
    };
    for (const Caso& c : casos) {
        TArquivoDados dados = cenarios::Cenario(c.robo.X, c.robo.Y, 10, 7);
        if (c.objetivoEmVoo) dados.Objetivo = *c.objetivoEmVoo;
        EXPECT_EQ(HDoInicio(dados, c.heuristica), c.h)
            << NomeDaHeuristica(c.heuristica) << " de (" << c.robo.X << ", " << c.robo.Y << ")";
    }
}

// Without time a state is a cell: no cell is picked twice, and no route or successor
// ever stands on a cell where an opponent stands now, wherever it is heading.
TEST(Variantes, SemTempoFazDasCelulasDosAdversariosParedes) {
    std::mt19937 gerador(7);
    for (int cena = 0; cena < 200; ++cena) {
        TArquivoDados dados = cenarios::CenarioAleatorio(gerador);
        std::set<std::pair<int32_t, int32_t>> paredes;
        for (int32_t i = 0; i < dados.Adversarios.Count(); ++i)
            paredes.insert({dados.Adversarios.Items(i).X, dados.Adversarios.Items(i).Y});
        TBuscaA busca;
        TRegistroBusca registro;
        busca.Variante = kSemTempo;
        busca.Registro = &registro;
        busca.Busca(dados);
        std::set<std::pair<int32_t, int32_t>> escolhidas;
        for (const TEscolhaRegistrada& escolha : registro.Escolhas) {
            EXPECT_TRUE(escolhidas.insert({escolha.Noh.Celula.X, escolha.Noh.Celula.Y}).second) << "cena " << cena;
            for (const TCandidatoRegistrado& c : escolha.Candidatos) {
                const bool recusaAdversario =
                    c.Destino == DestinoCandidato::RecusaChegada || c.Destino == DestinoCandidato::RecusaCruzamento;
                if (paredes.contains({c.Celula.X, c.Celula.Y}))
                    EXPECT_TRUE(recusaAdversario || c.Destino == DestinoCandidato::RecusaBola) << "cena " << cena;
                else
                    EXPECT_FALSE(recusaAdversario) << "cena " << cena;
            }
        }
    }
}

// An opponent that crosses the robot's straight line: planning in time, the robot
// passes behind it through the cell it stands on now; as a wall, that cell is
// avoided and the route goes round it.
TEST(Variantes, SemTempoContornaQuemOPlanejadorNoTempoDeixaPassar) {
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7, {{4, 7, 0, -1}, {4, 6, 0, -1}, {4, 8, 0, -1}});
    TBuscaA tempo;
    ASSERT_TRUE(tempo.Busca(dados));
    bool passaPorParede = false;
    for (const TNOH* noh = tempo.NohFinal; noh != nullptr; noh = noh->Pai)
        passaPorParede = passaPorParede || (noh->Estado->X == 4 && noh->Estado->Y >= 6 && noh->Estado->Y <= 8);
    EXPECT_TRUE(passaPorParede);

    TBuscaA semTempo;
    semTempo.Variante = kSemTempo;
    ASSERT_TRUE(semTempo.Busca(dados));
    for (const TNOH* noh = semTempo.NohFinal; noh != nullptr; noh = noh->Pai)
        EXPECT_FALSE(noh->Estado->X == 4 && noh->Estado->Y >= 6 && noh->Estado->Y <= 8);
}

}  // namespace
