// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/csv_partidas.h"

#include <gtest/gtest.h>

#include <string>

using namespace tardomil;

namespace {

struct CasoDeCampo {
    std::string texto;
    std::string esperado;
};

class CampoCsvRfc4180 : public testing::TestWithParam<CasoDeCampo> {};

TEST_P(CampoCsvRfc4180, AspasSoQuandoPrecisa) { EXPECT_EQ(CampoCsv(GetParam().texto), GetParam().esperado); }

INSTANTIATE_TEST_SUITE_P(Csv, CampoCsvRfc4180,
                         testing::Values(CasoDeCampo{"cena.txt", "cena.txt"}, CasoDeCampo{"", ""},
                                         CasoDeCampo{"pasta com espaço/é.txt", "pasta com espaço/é.txt"},
                                         CasoDeCampo{"a,b.txt", "\"a,b.txt\""},
                                         CasoDeCampo{"diz \"oi\"", "\"diz \"\"oi\"\"\""}, CasoDeCampo{"\"", "\"\"\"\""},
                                         CasoDeCampo{"linha\nnova", "\"linha\nnova\""},
                                         CasoDeCampo{"cr\rsó", "\"cr\rsó\""}, CasoDeCampo{"'simples'", "'simples'"}));

TEST(Csv, CabecalhoELinhaTemOsMesmosCampos) {
    EXPECT_EQ(CabecalhoCsv(),
              "arquivo,partida,semente,fim,ciclos,buscas,escolhas_total,escolhas_max,buscas_no_limite,planejador,"
              "heuristica,colisoes,colisoes_rota,colisoes_espera,colisoes_chute_parado,colisoes_voo,colisoes_chegada,"
              "colisoes_cruzamento\n");
    TMedidaPartida medida;
    medida.Fim = ResultadoPartida::Tempo;
    medida.Ciclos = 3;
    for (const auto& [escolhas, fim] : {std::pair{12, FimDaBusca::Rota}, std::pair{2000, FimDaBusca::Limite},
                                        std::pair{7, FimDaBusca::Esgotada}})
    {
        TBuscaMedida& busca = medida.Buscas.emplace_back();
        busca.Fim = fim;
        busca.Escolhas = escolhas;
    }
    medida.Variante = {TipoHeuristica::Chebyshev, TipoPlanejador::SemTempo};
    // Three crossings on the flight and an arrival while waiting.
    TColisao cruzamento;
    cruzamento.Cruzamento = true;
    cruzamento.Passo = PassoDaColisao::Voo;
    for (int i = 0; i < 3; ++i) medida.Colisoes.Anota(cruzamento);
    TColisao chegada;
    chegada.Passo = PassoDaColisao::Espera;
    medida.Colisoes.Anota(chegada);
    EXPECT_EQ(LinhaCsv("a,b.txt", 41, 4294967295u, medida),
              "\"a,b.txt\",41,4294967295,tempo,3,3,2019,2000,1,sem-tempo,chebyshev,4,0,1,0,3,1,3\n");
}

// Counts and sums of no search are 0; the largest of no search is left empty.
TEST(Csv, PartidaSemBuscaDeixaOMaximoVazio) {
    TMedidaPartida medida;
    medida.Fim = ResultadoPartida::Invalida;
    EXPECT_EQ(LinhaCsv("x", 0, 0, medida), "x,0,0,invalida,0,0,0,,0,tempo,manhattan,0,0,0,0,0,0,0\n");
}

}  // namespace
