// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "planner/busca_a.h"
#include "planner/medida_heuristica.h"
#include "planner/variante.h"
#include "referencia/busca_referencia.h"
#include "referencia/cenarios_busca.h"
#include "retrato_busca.h"

using namespace tardomil;
using namespace tardomil::retrato;
using referencia::TBuscaReferencia;

namespace {

TVariantePlanejador Variante(const std::string& heuristica, TipoDesempate desempate = TipoDesempate::Programa) {
    TVariantePlanejador variante;
    variante.Desempate = desempate;
    const auto erro = DefineHeuristica(variante, heuristica);
    EXPECT_FALSE(erro.has_value()) << erro->Texto();
    return variante;
}

using Gera = std::function<TArquivoDados(uint32_t semente)>;

// Random scenes, the goal cell ahead of the ball (as while it flies) in every fourth;
// and crowded fields, where searches end in every way.
TArquivoDados Aleatoria(uint32_t semente) {
    std::mt19937 gerador(semente);
    TArquivoDados dados = cenarios::CenarioAleatorio(gerador);
    if (semente % 4 == 0) dados.Objetivo = {dados.Bola.X + 2, dados.Bola.Y + 1};
    return dados;
}

TArquivoDados Lotada(uint32_t semente) {
    std::mt19937 gerador(semente);
    return cenarios::CenarioLotado(gerador);
}

// Runs a and b on copies of each scene for three cycles, each planner kept from one
// search to the next; compare says what must be equal. Returns the searches compared.
template <typename A, typename B>
int ComparaNasCenas(const Gera& gera, uint32_t primeira, uint32_t quantas, A& a, B& b,
                    const std::function<void(TArquivoDados&)>& antesDeB = {}) {
    int buscas = 0;
    for (uint32_t semente = primeira; semente < primeira + quantas; ++semente) {
        SCOPED_TRACE(testing::Message() << "semente " << semente);
        TArquivoDados dadosA = gera(semente);
        TArquivoDados dadosB = gera(semente);
        for (int ciclo = 0; ciclo < 3; ++ciclo) {
            SCOPED_TRACE(testing::Message() << "ciclo " << ciclo);
            if (antesDeB) antesDeB(dadosB);
            const Retrato retratoA = Retrata(a, dadosA);
            Retrato retratoB = Retrata(b, dadosB);
            if constexpr (std::is_same_v<B, TBuscaReferencia>) {
                // The textbook's list is in order once sorted again; left as it is, it
                // ends with the last successors appended.
                if (b.Livro) {
                    std::stable_sort(b.Abertos.begin(), b.Abertos.end(), [](const auto& p, const auto& q) {
                        return p->F < q->F || (p->F == q->F && p->H < q->H);
                    });
                    retratoB.abertos.clear();
                    for (const auto& noh : b.Abertos) retratoB.abertos.push_back(Ve(*noh));
                }
            }
            EXPECT_EQ(retratoA.escolhas, retratoB.escolhas);
            EXPECT_EQ(retratoA, retratoB);
            if (testing::Test::HasFailure()) return buscas;
            ++buscas;
            AvancaCiclo(dadosA, a.NohFinal);
            AvancaCiclo(dadosB, b.NohFinal);
        }
    }
    return buscas;
}

// The king-move and the program's distances written as expressions pick, hold and
// route exactly as the named heuristics. Manhattan is the program's only while the
// goal cell is the ball's: while the ball flies an expression measures to the goal
// cell and the program's H to the old kick positions, so those scenes are left out.
TEST(BuscaExpressao, ExpressoesDoReiEDeManhattanEscolhemComoAsHeuristicasComNome) {
    struct Caso {
        TipoHeuristica nomeada;
        const char* expressao;
        bool comVoo;
    };
    const Caso casos[] = {
        {TipoHeuristica::Chebyshev, "max(adx, ady)", true},
        {TipoHeuristica::Manhattan, "adx + ady", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.expressao);
        Producao nomeada(false, {c.nomeada, TipoPlanejador::Tempo});
        Producao expressao(false, Variante(c.expressao));
        const Gera aleatoria = [&c](uint32_t semente) {
            return Aleatoria(c.comVoo ? semente : semente * 4 + 1);
        };
        const int buscas = ComparaNasCenas(aleatoria, 1, 300, nomeada, expressao) +
                           ComparaNasCenas(Lotada, 1, 30, nomeada, expressao);
        EXPECT_EQ(buscas, 3 * (300 + 30));
    }
}

// Real H: with thousandths in F the fast sort over runs of equal F keeps the order
// of the literal quicksort, which compares F x 1000 rounded, pick for pick; H out of
// range and NaN (from the square root of a negative) included. The literal planner
// sorts its whole list before every pick, so the searches stop a little earlier.
TEST(BuscaExpressao, HFracionarioEscolheComoOQuicksortLiteral) {
    const char* expressoes[] = {"0.5 * adx + 0.75 * ady", "max(adx, ady) + 0.001 * t", "sqrt(dx) + ady / 3 - 0.3"};
    for (const char* texto : expressoes) {
        SCOPED_TRACE(texto);
        const TVariantePlanejador variante = Variante(texto);
        Producao rapida(false, variante);
        TBuscaReferencia literal;
        rapida.busca.LimiteBusca = literal.LimiteBusca = 600;
        TMedidaHeuristica medida;
        literal.OutraHeuristica = [&medida](const TEstado& celula, int32_t t) { return medida.Mede(celula, t); };
        const auto prepara = [&](TArquivoDados& dados) { medida.Prepara(dados, variante); };
        ComparaNasCenas(Aleatoria, 1, 80, rapida, literal, prepara);
        ComparaNasCenas(Lotada, 1, 4, rapida, literal, prepara);
    }
}

// The textbook's tie-break: the program's planner, with its heap, picks as the
// literal one with a plain list sorted stably by F and H before every pick, that is
// by (F, H, arrival). The recorder sees the same list front.
TEST(BuscaExpressao, DesempateDoLivroEscolheComoUmaFilaDePrioridadeSimples) {
    const char* heuristicas[] = {"manhattan", "chebyshev", "0.5 * adx + ady"};
    for (const char* texto : heuristicas) {
        SCOPED_TRACE(texto);
        const TVariantePlanejador variante = Variante(texto, TipoDesempate::Livro);
        Producao rapida(true, variante);
        TBuscaReferencia literal;
        rapida.busca.LimiteBusca = literal.LimiteBusca = 600;
        literal.Livro = true;
        TMedidaHeuristica medida;
        if (variante.Heuristica != TipoHeuristica::Manhattan)
            literal.OutraHeuristica = [&medida](const TEstado& celula, int32_t t) { return medida.Mede(celula, t); };
        const auto prepara = [&](TArquivoDados& dados) { medida.Prepara(dados, variante); };
        ComparaNasCenas(Aleatoria, 1, 80, rapida, literal, prepara);
        ComparaNasCenas(Lotada, 1, 4, rapida, literal, prepara);
        for (const TEscolhaRegistrada& escolha : rapida.registro.Escolhas) {
            ASSERT_FALSE(escolha.FrenteDosAbertos.empty());
            EXPECT_EQ(escolha.FrenteDosAbertos.front(), escolha.Noh);
            EXPECT_TRUE(std::is_sorted(escolha.FrenteDosAbertos.begin(), escolha.FrenteDosAbertos.end(),
                                       [](const TNohRegistrado& p, const TNohRegistrado& q) { return p.F < q.F; }));
        }
    }
}

// By hand, robot on (2, 7), ball on (10, 7), goal in column 12 on rows 5 to 9, so
// kick positions (9, 7), (9, 6), (9, 8): every node picked has F = 7, and among those
// the least H wins, the first to arrive among equal H, so the search walks along row
// 6 to the kick position (9, 6) in 8 picks. The program's own order takes 17 picks
// there, with another route.
TEST(BuscaExpressao, DesempateDoLivroSePreveAMao) {
    TArquivoDados dados;
    dados.Robo = {2, 7};
    dados.Bola.X = dados.Objetivo.X = 10;
    dados.Bola.Y = dados.Objetivo.Y = 7;
    dados.GolX1 = dados.GolX2 = 12;
    dados.GolY1 = 5;
    dados.GolY2 = 9;
    dados.GeraAlvos();
    ASSERT_EQ(dados.Alvos.Count(), 3);
    for (const TipoDesempate desempate : {TipoDesempate::Livro, TipoDesempate::Programa}) {
        TBuscaA busca;
        busca.Variante.Desempate = desempate;
        std::vector<TEstado> escolhas;
        busca.AoEscolher = [&escolhas](const TNOH& noh) {
            EXPECT_EQ(noh.F, 7);
            escolhas.push_back(*noh.Estado);
        };
        ASSERT_TRUE(busca.Busca(dados));
        std::vector<TEstado> rota;
        for (const TNOH* noh = busca.NohFinal; noh != nullptr; noh = noh->Pai) rota.insert(rota.begin(), *noh->Estado);
        if (desempate == TipoDesempate::Livro) {
            EXPECT_EQ(escolhas, (std::vector<TEstado>{{2, 7}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}}));
            EXPECT_EQ(rota.back(), (TEstado{10, 7}));
        } else {
            EXPECT_EQ(escolhas.size(), 17u);
            EXPECT_EQ(rota, (std::vector<TEstado>{{2, 7}, {3, 6}, {4, 6}, {5, 7}, {6, 8}, {7, 8}, {8, 8}, {9, 7}, {10, 7}}));
        }
    }
}

}  // namespace
