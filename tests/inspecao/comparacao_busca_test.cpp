// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/comparacao_busca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "inspecao/modelo_inspetor.h"
#include "partida_registrada.h"

using namespace tardomil;

namespace {

// Searched again, the program's planner repeats every search of the match pick for
// pick; the heat view counts each pick once.
TEST(ComparaPlanejadores, OProgramaRepeteASuaBuscaEOCalorContaCadaEscolha) {
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::ExemploResolvido, "30");
    ASSERT_GT(registro.Buscas().size(), 3u);
    for (const TBuscaNaPartida& entrada : registro.Buscas()) {
        const TComparacaoBusca comparacao = ComparaPlanejadores(entrada);
        ASSERT_EQ(comparacao.Buscas.size(), kVariantesComparadas.size());
        for (size_t i = 0; i < kVariantesComparadas.size(); ++i) {
            const TBuscaComparada& b = comparacao.Buscas[i];
            EXPECT_EQ(b.Variante, kVariantesComparadas[i]);
            int32_t soma = 0;
            int32_t maximo = 0;
            for (const TCalorDaCelula& c : b.Calor) {
                soma += c.Escolhas;
                maximo = std::max(maximo, c.Escolhas);
            }
            EXPECT_EQ(soma, b.Escolhas());
            EXPECT_EQ(maximo, b.CalorMaximo);
        }
        const TBuscaComparada& programa = comparacao.Buscas.front();
        EXPECT_EQ(programa.Escolhas(), entrada.Escolhas);
        EXPECT_EQ(programa.Busca.Rota, entrada.Busca.Rota);
        EXPECT_EQ(programa.Busca.Escolhas.back().Noh, entrada.Busca.Escolhas.back().Noh);
    }
}

// The sentence appears exactly when the program's route is longer than the shortest.
// On (9, 7), with a protector stepping onto (10, 7), a wait ties with the diagonal
// step round it and the program's route waits.
TEST(ComparaPlanejadores, FraseQuandoManhattanAchaRotaMaisLonga) {
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"2", "9 7", "12 7", "0 0", "20 5 5", "11 6 -1 1", "10 7 1 1"},
         "a heurística de Manhattan superestima com passos diagonais: rota de 4 passos, a mais curta tem 3"},
        {Cenas::CampoAberto, ""},
    };
    for (const auto& [cena, frase] : casos) {
        TRegistroPartida registro;
        JogaRegistrando(registro, cena, "1");
        EXPECT_EQ(ComparaPlanejadores(registro.Buscas().front()).FraseManhattan, frase);
    }
}

// An opponent comes down column 7 and crosses row 7 at time 4, where the straight
// route without time stands then; planned in time, the routes never meet it.
TEST(ComparaPlanejadores, SemTempoDizOndeEQuandoEncontraUmAdversarioPrevisto) {
    TRegistroPartida registro;
    JogaRegistrando(registro, {"1", "3 7", "12 7", "0 0", "20 7 7", "7 3 0 1"}, "1");
    const TComparacaoBusca c = ComparaPlanejadores(registro.Buscas().front());
    const TBuscaComparada& semTempo = c.Buscas.back();
    ASSERT_TRUE(semTempo.Encontro);
    EXPECT_EQ(semTempo.Encontro->Colisao, (TColisao{{7, 7}, 0, false}));
    EXPECT_EQ(semTempo.Encontro->Tempo, 4);
    EXPECT_EQ(semTempo.Frase,
              "sem-tempo × manhattan: 9 escolhas, rota de 9 passos; encontraria o adversário 1 "
              "previsto em (7, 7) no tempo 4");
    for (size_t i = 0; i + 1 < c.Buscas.size(); ++i) EXPECT_FALSE(c.Buscas[i].Encontro);
}

TEST(ComparaPlanejadores, OInspetorComparaABuscaEscolhida) {
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::ExemploResolvido, "30");
    TModeloInspetor modelo{registro};
    modelo.EscolheBusca(-1);
    EXPECT_FALSE(modelo.Comparacao());
    modelo.EscolheBusca(2);
    const std::optional<TComparacaoBusca> comparacao = modelo.Comparacao();
    ASSERT_TRUE(comparacao);
    EXPECT_EQ(comparacao->Buscas.front().Busca.Rota, registro.Buscas()[2].Busca.Rota);
}

}  // namespace
