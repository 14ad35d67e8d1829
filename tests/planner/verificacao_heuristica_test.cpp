// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/verificacao_heuristica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "planner/alvos_distintos.h"
#include "planner/busca_a.h"
#include "planner/custo_restante.h"
#include "planner/regras_movimento.h"
#include "referencia/cenarios_busca.h"

using namespace tardomil;

namespace {

// h* by brute force, forward from the state: the cells reachable at each later
// time, one step at a time, until one of them is done; a cell too far from every
// goal cell to reach one within the bound is let go.
std::optional<int32_t> PassosParaFrente(const TArquivoDados& dados, bool semTempo, const TEstadoNoTempo& estado) {
    TRegrasMovimento regras;
    regras.Prepara(dados, semTempo);
    const TAlvosDistintos alvos(dados.Alvos);
    TAlvosDistintos destinos;
    destinos.PreparaDestinos(dados);
    const TEstado bola{dados.Bola.X, dados.Bola.Y};
    const auto feito = [&](const TEstado& c, int32_t t) {
        if (std::find(destinos.Celulas().begin(), destinos.Celulas().end(), c) == destinos.Celulas().end()) return false;
        if (!(dados.Objetivo == bola)) return true;
        const TCandidatos k = regras.Sucessores(c, t, true);
        return std::find(k.Celulas.begin(), k.Celulas.begin() + k.Quantos, bola) != k.Celulas.begin() + k.Quantos;
    };
    std::set<std::pair<int32_t, int32_t>> celulas = {{estado.Celula.X, estado.Celula.Y}};
    for (int32_t passos = 0; passos <= TCustosRestantes::LimitePassos; ++passos) {
        const int32_t t = estado.Tempo + passos;
        std::set<std::pair<int32_t, int32_t>> seguintes;
        for (const auto& [x, y] : celulas) {
            if (feito({x, y}, t)) return passos;
            const TCandidatos k = regras.Sucessores({x, y}, t, alvos.Distancia({x, y}) == 0);
            for (int32_t i = 0; i < k.Quantos; ++i) {
                const TEstado& s = k.Celulas[static_cast<size_t>(i)];
                if (destinos.DistanciaRei(s) < TCustosRestantes::LimitePassos - passos) seguintes.insert({s.X, s.Y});
            }
        }
        celulas = std::move(seguintes);
    }
    return std::nullopt;
}

TVariantePlanejador Variante(const std::string& heuristica, TipoPlanejador planejador = TipoPlanejador::Tempo) {
    TVariantePlanejador variante;
    variante.Planejador = planejador;
    EXPECT_EQ(DefineHeuristica(variante, heuristica), std::nullopt) << heuristica;
    return variante;
}

TVerificacaoHeuristica Verifica(TArquivoDados& dados, const TVariantePlanejador& variante) {
    TBuscaA busca;
    TRegistroBusca registro;
    busca.Variante = variante;
    busca.Registro = &registro;
    busca.Busca(dados);
    return VerificaHeuristica(dados, variante, registro);
}

// Random scenes (the goal cell ahead of the ball, as while it flies, in every
// fourth) and crowded ones.
TArquivoDados Cena(uint32_t semente) {
    std::mt19937 gerador(semente);
    if (semente > 1000) return cenarios::CenarioLotado(gerador);
    TArquivoDados dados = cenarios::CenarioAleatorio(gerador);
    if (semente % 4 == 0) dados.Objetivo = {dados.Bola.X + 2, dados.Bola.Y + 1};
    return dados;
}

std::vector<uint32_t> Sementes(uint32_t aleatorias, uint32_t lotadas) {
    std::vector<uint32_t> sementes;
    for (uint32_t s = 1; s <= aleatorias; ++s) sementes.push_back(s);
    for (uint32_t s = 1001; s <= 1000 + lotadas; ++s) sementes.push_back(s);
    return sementes;
}

// Going back in time over the region gives, for the states a search held, the
// steps that a walk forward from each of them finds.
TEST(CustoRestante, IgualAUmaBuscaParaFrenteEmCadaEstadoTocado) {
    for (const bool semTempo : {false, true}) {
        for (const uint32_t semente : Sementes(80, 4)) {
            SCOPED_TRACE(testing::Message() << "semente " << semente << (semTempo ? " sem tempo" : ""));
            TArquivoDados dados = Cena(semente);
            const TVerificacaoHeuristica v =
                Verifica(dados, Variante("zero", semTempo ? TipoPlanejador::SemTempo : TipoPlanejador::Tempo));
            ASSERT_TRUE(v.CustosCalculados);
            // A walk forward costs much more: the first states suffice.
            for (size_t i = 0; i < std::min<size_t>(v.Estados.size(), 15); ++i)
                ASSERT_EQ(v.Estados[i].Restam, PassosParaFrente(dados, semTempo, v.Estados[i].Estado)) << i;
        }
    }
}

TEST(CustoRestante, PassosQueFaltamNoTempo) {
    struct Caso {
        const char* nome;
        TEstado robo;
        std::vector<TAdversario> adversarios;
        std::optional<TEstado> objetivoEmVoo;
        TEstadoNoTempo estado;
        std::optional<int32_t> restam;
        TipoPlanejador planejador = TipoPlanejador::Tempo;
    };
    // Ball on (10, 7), goal in column 20 on rows 5 to 9: the kick position (9, 7) alone.
    const Caso casos[] = {
        {"na posição de chute", {2, 7}, {}, {}, {{9, 7}, 0}, 0},
        {"um passo na diagonal", {2, 7}, {}, {}, {{8, 6}, 3}, 1},
        {"reis de longe", {2, 7}, {}, {}, {{2, 3}, 0}, 7},
        // An opponent passes (9, 7) at t = 1: wait a step, then go.
        {"espera quem passa", {2, 7}, {{9, 6, 0, 1}}, {}, {{8, 7}, 0}, 2},
        {"quem passou já foi", {2, 7}, {{9, 6, 0, 1}}, {}, {{8, 7}, 1}, 1},
        // The same opponent taken as a wall where it stands now.
        {"parede parada", {2, 7}, {{9, 6, 0, 1}}, {}, {{8, 7}, 0}, 1, TipoPlanejador::SemTempo},
        // Standing on the ball, it makes every kick position useless.
        {"bola tomada", {2, 7}, {{10, 7, 0, 0}}, {}, {{9, 7}, 0}, std::nullopt},
        {"posição de chute tomada", {2, 7}, {{9, 7, 0, 0}}, {}, {{8, 6}, 0}, std::nullopt},
        // While the ball flies, the steps to the goal cell itself.
        {"em voo", {2, 7}, {}, TEstado{12, 7}, {{11, 3}, 0}, 4},
        {"em voo, na célula objetivo", {2, 7}, {}, TEstado{12, 7}, {{12, 7}, 5}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TArquivoDados dados = cenarios::Cenario(c.robo.X, c.robo.Y, 10, 7);
        for (const TAdversario& a : c.adversarios) cenarios::PoeAdversario(dados, a);
        if (c.objetivoEmVoo) dados.Objetivo = *c.objetivoEmVoo;
        const TCustosRestantes custos = CustosRestantes(dados, c.planejador, std::vector<TEstadoNoTempo>{c.estado});
        EXPECT_FALSE(custos.SemDestino);
        EXPECT_EQ(custos.Passos.at(0), c.restam);
    }
    TArquivoDados semPosicao = cenarios::Cenario(2, 7, 10, 2);
    EXPECT_TRUE(CustosRestantes(semPosicao, TipoPlanejador::Tempo, std::vector<TEstadoNoTempo>{{{2, 7}, 0}}).SemDestino);
}

// The king moves never exceed the steps left and drop by at most 1 a step, and no
// estimate at all never does either: the checker finds nothing, on every scene and
// both planners. Twice the king moves does both, and the checker says where.
TEST(VerificacaoHeuristica, ReiEZeroLimposOdobroDoReiNao) {
    int naoAdmissiveis = 0;
    int inconsistentes = 0;
    for (const uint32_t semente : Sementes(120, 8)) {
        SCOPED_TRACE(testing::Message() << "semente " << semente);
        for (const auto& variante : {Variante("chebyshev"), Variante("zero"), Variante("max(adx, ady)"),
                                     Variante("chebyshev", TipoPlanejador::SemTempo)}) {
            TArquivoDados dados = Cena(semente);
            const TVerificacaoHeuristica v = Verifica(dados, variante);
            EXPECT_TRUE(v.CustosCalculados);
            EXPECT_TRUE(v.Admissivel()) << NomeDaVariante(variante);
            EXPECT_TRUE(v.Consistente()) << NomeDaVariante(variante);
            EXPECT_TRUE(v.NaoDecididos.empty());
            EXPECT_FALSE(v.Estados.empty());
        }
        TArquivoDados dados = Cena(semente);
        const TVerificacaoHeuristica dobro = Verifica(dados, Variante("2 * max(adx, ady)"));
        for (const size_t i : dobro.NaoAdmissiveis) {
            const TEstadoVerificado& e = dobro.Estados[i];
            ASSERT_TRUE(e.Restam.has_value());
            EXPECT_GT(e.H, *e.Restam);
            EXPECT_FALSE(e.Final);
        }
        for (const TMovimentoVerificado& m : dobro.Inconsistentes)
            EXPECT_GT(dobro.Estados[m.De].H, 1 + dobro.Estados[m.Para].H);
        naoAdmissiveis += static_cast<int>(dobro.NaoAdmissiveis.size());
        inconsistentes += static_cast<int>(dobro.Inconsistentes.size());
    }
    EXPECT_GT(naoAdmissiveis, 0);
    EXPECT_GT(inconsistentes, 0);
}

// Robot on (8, 6), kick position (9, 7) alone: the program's H is 2 one step away,
// and a diagonal step drops it by 2. The node on the ball's cell is left unchecked.
TEST(VerificacaoHeuristica, ManhattanContaADiagonalComoDois) {
    TArquivoDados dados = cenarios::Cenario(8, 6, 10, 7);
    const TVerificacaoHeuristica v = Verifica(dados, TVariantePlanejador{});
    ASSERT_FALSE(v.Admissivel());
    const TEstadoVerificado& inicio = v.Estados[v.NaoAdmissiveis.front()];
    EXPECT_EQ(inicio.Estado, (TEstadoNoTempo{{8, 6}, 0}));
    EXPECT_EQ(inicio.H, 2);
    EXPECT_EQ(inicio.Restam, 1);
    ASSERT_FALSE(v.Consistente());
    EXPECT_EQ(v.Estados[v.Inconsistentes.front().De].Estado, (TEstadoNoTempo{{8, 6}, 0}));
    EXPECT_EQ(v.Estados[v.Inconsistentes.front().Para].Estado, (TEstadoNoTempo{{9, 7}, 1}));
    EXPECT_EQ(std::count_if(v.Estados.begin(), v.Estados.end(), [](const TEstadoVerificado& e) { return e.Final; }), 1);
}

// An expression's values outside the range of H are told with the goal cell they
// were measured to; NaN too.
TEST(VerificacaoHeuristica, ExpressaoForaDaFaixa) {
    struct Caso {
        const char* expressao;
        double valorNoInicio;
        double hNoInicio;
    };
    const Caso casos[] = {{"adx - 10", -3, 0}, {"sqrt(-adx)", std::numeric_limits<double>::quiet_NaN(), 10000},
                          {"adx * 2000", 14000, 10000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.expressao);
        TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
        const TVerificacaoHeuristica v = Verifica(dados, Variante(c.expressao));
        ASSERT_FALSE(v.ForaDaFaixa.empty());
        const TEstadoVerificado& inicio = v.Estados[v.ForaDaFaixa.front()];
        EXPECT_EQ(inicio.Estado, (TEstadoNoTempo{{2, 7}, 0}));
        EXPECT_EQ(inicio.MedidoAte, (TEstado{9, 7}));
        if (std::isnan(c.valorNoInicio))
            EXPECT_TRUE(std::isnan(*inicio.ValorForaDaFaixa));
        else
            EXPECT_EQ(inicio.ValorForaDaFaixa, c.valorNoInicio);
        EXPECT_EQ(inicio.H, c.hNoInicio);
    }
    TArquivoDados dados = cenarios::Cenario(2, 7, 10, 7);
    EXPECT_TRUE(Verifica(dados, Variante("adx + ady")).ForaDaFaixa.empty());
}

}  // namespace
