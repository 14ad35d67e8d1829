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

TEST(Csv, CabecalhoELinhaTemOsMesmosDozeCampos) {
    EXPECT_EQ(CabecalhoCsv(),
              "arquivo,partida,semente,fim,ciclos,buscas,escolhas_total,escolhas_max,buscas_no_limite,planejador,"
              "heuristica,colisoes\n");
    TMedidaPartida medida;
    medida.Fim = ResultadoPartida::Tempo;
    medida.Ciclos = 3;
    medida.EscolhasPorBusca = {12, 2000, 7};
    medida.BuscasNoLimite = 1;
    medida.Variante = {TipoHeuristica::Chebyshev, TipoPlanejador::SemTempo};
    medida.Colisoes = 4;
    EXPECT_EQ(LinhaCsv("a,b.txt", 41, 4294967295u, medida),
              "\"a,b.txt\",41,4294967295,tempo,3,3,2019,2000,1,sem-tempo,chebyshev,4\n");
}

TEST(Csv, PartidaSemBuscaTemZeros) {
    TMedidaPartida medida;
    medida.Fim = ResultadoPartida::Invalida;
    EXPECT_EQ(LinhaCsv("x", 0, 0, medida), "x,0,0,invalida,0,0,0,0,0,tempo,manhattan,0\n");
}

}  // namespace
