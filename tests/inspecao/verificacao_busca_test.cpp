// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/verificacao_busca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "inspecao/textos.h"
#include "partida_registrada.h"

using namespace tardomil;

namespace {

bool Contem(const std::vector<std::string>& frases, const std::string& frase) {
    return std::find(frases.begin(), frases.end(), frase) != frases.end();
}

// The first search of the worked example, planned with each heuristic: the program's
// counts a diagonal step as two and says more than the steps left; the king moves
// and no estimate are clean; twice the king moves is neither admissible nor
// consistent.
TEST(VerificaBusca, PrimeiraBuscaDoExemploResolvido) {
    struct Caso {
        const char* heuristica;
        const char* achado;  // one of the sentences; none when there must be none
        const char* resumo;
    };
    const Caso casos[] = {
        {"manhattan", "Heurística não admissível: em (8, 6), t = 5, H = 2, mas falta só 1 passo.",
         "Heurística não admissível em 38 dos 63 estados que a busca tocou, mas consistente nos 62 movimentos da "
         "busca."},
        {"chebyshev", nullptr, "Heurística admissível e consistente nos 87 estados que a busca tocou."},
        {"zero", nullptr, "Heurística admissível e consistente nos 490 estados que a busca tocou."},
        {"2 * max(adx, ady)",
         "Heurística não consistente: de (8, 7), t = 5, H = 2, para (9, 7), t = 6, H = 0: H cai 2 num passo que "
         "custa 1.",
         "Heurística não admissível em 61 dos 63 estados que a busca tocou e não consistente em 15 dos 62 "
         "movimentos da busca."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.heuristica);
        TVariantePlanejador variante;
        ASSERT_EQ(DefineHeuristica(variante, c.heuristica), std::nullopt);
        TRegistroPartida registro;
        JogaRegistrando(registro, Cenas::ExemploResolvido, "30", 2000, variante);
        ASSERT_FALSE(registro.Buscas().empty());
        const TVerificacaoDaBusca verificada = VerificaBusca(registro.Buscas().front(), variante);
        EXPECT_EQ(verificada.Resumo, c.resumo);
        EXPECT_EQ(verificada.TemAchados(), c.achado != nullptr);
        if (c.achado != nullptr)
            EXPECT_TRUE(Contem(verificada.Achados, c.achado));
        else
            EXPECT_TRUE(verificada.Achados.empty());
    }
}

// An expression far above the steps left and below 0 on the kick position; and the
// same where an opponent stands on the only kick position, so that no state is ever
// done and H is above what the checker counts to.
TEST(VerificaBusca, ForaDaFaixaENaoVerificados) {
    struct Caso {
        const std::vector<std::string>& cena;
        const char* heuristica;
        std::vector<std::string> achados;
    };
    const Caso casos[] = {
        {Cenas::CampoAberto,
         "100 * adx - 50",
         {"Heurística não admissível: em (3, 7), t = 0, H = 550, mas faltam só 6 passos.",
          "Expressão fora da faixa de 0 a 10000: em (9, 7), t = 8, medida até (9, 7), dá -50; H fica 0."}},
        {Cenas::ChuteBloqueado, "100 * adx", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.heuristica);
        TVariantePlanejador variante;
        ASSERT_EQ(DefineHeuristica(variante, c.heuristica), std::nullopt);
        TRegistroPartida registro;
        JogaRegistrando(registro, c.cena, "1", 2000, variante);
        const TVerificacaoDaBusca verificada = VerificaBusca(registro.Buscas().front(), variante);
        for (const std::string& achado : c.achados) EXPECT_TRUE(Contem(verificada.Achados, achado)) << achado;
        if (!c.achados.empty()) continue;
        const TVerificacaoHeuristica& v = verificada.Verificacao;
        EXPECT_TRUE(v.Admissivel());
        ASSERT_FALSE(v.NaoDecididos.empty());
        EXPECT_EQ(verificada.Achados.back(), "Não verificado: em " + std::to_string(v.NaoDecididos.size()) +
                                                 " estados H passa de 65 e faltam mais de 64 passos.");
    }
}

TEST(VerificaBusca, BuscaSemDetalheNaoSeVerifica) {
    TRegistroPartida registro;
    registro.EscolhasGuardadas = 0;
    JogaRegistrando(registro, Cenas::ExemploResolvido, "30");
    ASSERT_TRUE(registro.Buscas().front().DetalheDescartado);
    const TVerificacaoDaBusca verificada = VerificaBusca(registro.Buscas().front(), {});
    EXPECT_FALSE(verificada.TemAchados());
    EXPECT_EQ(verificada.Resumo, "O registro já descartou o detalhe desta busca: não há o que verificar.");
}

TEST(TextoDoNumero, VirgulaDecimalAteMilesimos) {
    struct Caso {
        double valor;
        const char* texto;
    };
    const Caso casos[] = {
        {2, "2"},
        {1.5, "1,5"},
        {-0.333, "-0,333"},
        {10000, "10000"},
        {0.0004, "0"},
        {2.0625, "2,063"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-infinito"},
        {3e15, "mais de 1000000000000"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoDoNumero(c.valor), c.texto) << c.valor;
}

}  // namespace
