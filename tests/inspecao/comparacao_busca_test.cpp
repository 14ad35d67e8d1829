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
// pick; the heat counts each pick once, on the grid or beyond its margin, on one scale.
TEST(ComparaPlanejadores, OProgramaRepeteASuaBuscaEOCalorContaCadaEscolha) {
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::ExemploResolvido, "30");
    ASSERT_GT(registro.Buscas().size(), 3u);
    for (const TBuscaNaPartida& entrada : registro.Buscas()) {
        const TComparacaoBusca comparacao = ComparaPlanejadores(entrada);
        ASSERT_EQ(comparacao.Buscas.size(), kVariantesComparadas.size());
        int32_t maximo = 0;
        for (size_t i = 0; i < kVariantesComparadas.size(); ++i) {
            const TBuscaComparada& b = comparacao.Buscas[i];
            EXPECT_EQ(b.Variante, kVariantesComparadas[i]);
            EXPECT_EQ(b.Vistas.Grade, comparacao.Buscas.front().Vistas.Grade) << "one grid for every field";
            int32_t soma = b.AlemDaMargem;
            for (const TVistaCelula& c : b.Vistas.Celulas) {
                soma += c.Calor;
                maximo = std::max(maximo, c.Calor);
            }
            EXPECT_EQ(soma, b.Escolhas());
        }
        EXPECT_EQ(maximo, comparacao.CalorMaximo);
        const TBuscaComparada& programa = comparacao.Buscas.front();
        EXPECT_EQ(programa.Escolhas(), entrada.Escolhas);
        EXPECT_EQ(programa.Busca.Rota, entrada.Busca.Rota);
        EXPECT_EQ(programa.Busca.Escolhas.back().Noh, entrada.Busca.Escolhas.back().Noh);
    }
}

// With the only kick position always taken, the planner without time spreads over an
// unbounded grid: most of its picks fall off the field, and the sentence says so; the
// scene stands on every field as on the main one.
TEST(ComparaPlanejadores, EscolhasForaDoCampoEACenaEmCadaCampo) {
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::ChuteBloqueado, "1");
    const TComparacaoBusca c = ComparaPlanejadores(registro.Buscas().front());
    const TBuscaComparada& semTempo = c.Buscas.back();
    EXPECT_EQ(semTempo.Vistas.Grade.Margem, TGradeInspetor::MargemMaxima);
    EXPECT_GT(semTempo.ForaDoCampo, semTempo.Escolhas() / 2);
    EXPECT_GT(semTempo.AlemDaMargem, 0);
    EXPECT_NE(semTempo.Frase.find(std::to_string(semTempo.ForaDoCampo) + " das 2000 escolhas ficaram fora do campo, " +
                                  std::to_string(semTempo.AlemDaMargem) + " além da margem desenhada."),
              std::string::npos)
        << semTempo.Frase;
    for (const TBuscaComparada& b : c.Buscas) {
        EXPECT_TRUE(b.Vistas.Em(3, 7)->Robo);
        EXPECT_TRUE(b.Vistas.Em(11, 7)->Adversario && b.Vistas.Em(11, 7)->Alvo);
        EXPECT_TRUE(b.Vistas.Em(20, 5)->Gol);
    }
}

// Each field names its planner in words, with a line on what it does.
TEST(ComparaPlanejadores, NomesEmPalavras) {
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::CampoAberto, "1");
    std::vector<std::string> nomes;
    for (const TBuscaComparada& b : ComparaPlanejadores(registro.Buscas().front()).Buscas) {
        nomes.push_back(b.Nome);
        EXPECT_FALSE(b.Descricao.empty());
    }
    EXPECT_EQ(nomes, (std::vector<std::string>{"Tempo com Manhattan (o do programa)", "Tempo com Chebyshev",
                                               "Tempo sem estimativa (H = 0)", "Sem tempo: adversários como paredes"}));
}

// The sentence appears exactly when the program's route is longer than the shortest.
// On (9, 7), with a protector stepping onto (10, 7), a wait ties with the diagonal
// step round it and the program's route waits.
TEST(ComparaPlanejadores, FraseQuandoManhattanAchaRotaMaisLonga) {
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"2", "9 7", "12 7", "0 0", "20 5 5", "11 6 -1 1", "10 7 1 1"},
         "A heurística de Manhattan superestima com passos diagonais: rota de 4 passos, a mais curta tem 3."},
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
              "Rota de 9 passos em 9 escolhas. Encontraria o adversário 1 previsto em (7, 7) no tempo 4.");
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
