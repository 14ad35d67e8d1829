// SPDX-License-Identifier: GPL-3.0-or-later
// Under the comparison, a note for each row whose searches stop at the bound more
// than a tenth of the time: its figures measure the bound.
#include "relatos/comparacao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tardomil;

namespace {

// One match of `buscas` searches, `noLimite` of them at the bound.
TResumoArquivo Resumo(const std::string& arquivo, TipoHeuristica heuristica, int buscas, int noLimite) {
    TResumoArquivo resumo;
    resumo.Arquivo = arquivo;
    resumo.Variante.Heuristica = heuristica;
    resumo.LimiteBusca = 500;
    TMedidaPartida medida;
    medida.Fim = ResultadoPartida::Tempo;
    for (int i = 0; i < buscas; ++i) {
        TBuscaMedida& busca = medida.Buscas.emplace_back();
        busca.Fim = i < noLimite ? FimDaBusca::Limite : FimDaBusca::Rota;
        busca.Escolhas = i < noLimite ? 500 : 20;
    }
    resumo.Anota(medida);
    return resumo;
}

TEST(Comparacao, AvisaSoQuandoMaisDeUmDecimoDasBuscasParaNoLimite) {
    std::vector<TResumoArquivo> resumos = {Resumo("dez.txt", TipoHeuristica::Zero, 10, 1),
                                           Resumo("nove.txt", TipoHeuristica::Zero, 9, 1),
                                           Resumo("nenhuma.txt", TipoHeuristica::Chebyshev, 0, 0)};
    resumos[1].Varridos = {{"forca", "3"}};
    const std::string texto = TextoDaComparacao(resumos);
    const std::string aviso =
        "Atenção: em nove.txt (forca 3) com tempo × zero, 11,1% das buscas pararam no limite de "
        "500 escolhas: essa linha mede o limite, não o planejador (um --limite-busca maior mostra se há rota a "
        "achar).\n";
    ASSERT_GE(texto.size(), aviso.size());
    EXPECT_EQ(texto.substr(texto.size() - aviso.size()), aviso) << texto;
    EXPECT_EQ(texto.find("dez.txt com"), std::string::npos) << "a tenth exactly is no note";
    EXPECT_EQ(texto.find("nenhuma.txt com"), std::string::npos) << "no search, no note";
}

}  // namespace
