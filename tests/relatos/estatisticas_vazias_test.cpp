// SPDX-License-Identifier: GPL-3.0-or-later
// A figure over an empty set (no search, no route) is shown as "–", never as a 0
// that reads as measured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/colunas_de_tabela.h"
#include "relatos/comparacao.h"
#include "relatos/texto_resumo.h"
#include "world/texto_configuracao.h"

using namespace tardomil;

namespace {

// A match with no search at all, and one whose searches all ran to the bound.
std::vector<TResumoArquivo> SemBuscaESemRota() {
    // Its list of searches stays empty and its cycles stay at 0, so figures per search have
    // nothing to divide by.
    TMedidaPartida invalida;
    invalida.Fim = ResultadoPartida::Invalida;
    TMedidaPartida bloqueada;
    bloqueada.Fim = ResultadoPartida::Tempo;
    bloqueada.Ciclos = 3;
    // All three searches stop at the bound with 2000 choices: the mean is 2000, the share at the
    // bound 100%, and no route exists to count steps on.
    for (int i = 0; i < 3; ++i) {
        TBuscaMedida& busca = bloqueada.Buscas.emplace_back();
        busca.Fim = FimDaBusca::Limite;
        busca.Escolhas = 2000;
    }
    // One summary per file, each with a single match, so a row of the tables shows that match
    // alone.
    std::vector<TResumoArquivo> resumos(2);
    resumos[0].Arquivo = "invalida.txt";
    resumos[0].Anota(invalida);
    resumos[1].Arquivo = "bloqueada.txt";
    resumos[1].Anota(bloqueada);
    return resumos;
}

// The cell of a column in a file's row, in the table whose header comes first after
// the title.
std::string Celula(const std::string& texto, const std::string& titulo, const std::string& arquivo,
                   const std::string& coluna) {
    // If the title is missing, find gives npos and substr throws, so the test fails instead of
    // reading another table.
    const std::vector<std::string> linhas = DivideLinhas(texto.substr(texto.find(titulo)));
    const std::vector<std::string> cabecalho = ColunasDaLinha(linhas.at(1));
    for (size_t i = 2; i < linhas.size() && !linhas[i].empty(); ++i) {
        const std::vector<std::string> celulas = ColunasDaLinha(linhas[i]);
        if (celulas.at(0) != arquivo) continue;
        // A cell is matched to its heading by position, so both lines must split into the same
        // columns; at() throws if the row is shorter.
        for (size_t c = 0; c < cabecalho.size(); ++c)
            if (cabecalho[c] == coluna) return celulas.at(c);
    }
    // No case expects this text, so a missing file or column fails the comparison.
    return "(não achada)";
}

// The title belongs to the case because both reports have columns named "p95" and "no limite", and
// show the latter differently: "0 (–)" in one, "–" in the other.
struct CasoVazio {
    std::string titulo;
    std::string arquivo;
    std::string coluna;
    std::string esperado;
};

class EstatisticaVazia : public testing::TestWithParam<CasoVazio> {};

TEST_P(EstatisticaVazia, MostraTracoOuOValorMedido) {
    const std::vector<TResumoArquivo> resumos = SemBuscaESemRota();
    // Both reports are joined so that one lookup serves either; the blank line ending a table
    // still bounds it.
    const std::string texto = TextoDoResumo(resumos) + "\n" + TextoDaComparacao(resumos);
    const CasoVazio& caso = GetParam();
    EXPECT_EQ(Celula(texto, caso.titulo, caso.arquivo, caso.coluna), caso.esperado) << texto;
}

// The cases part a measured zero from a figure with no basis. The invalid match did take place, so
// its 0 searches and its mean of 0,0 cycles are real, while its mean choices per search is a dash.
// The blocked match did search, so it shows 2000,0 choices and 3 of 3 at the bound, yet steps per
// route stays a dash.
INSTANTIATE_TEST_SUITE_P(Relatos, EstatisticaVazia,
                         testing::Values(CasoVazio{"Escolhas por busca", "invalida.txt", "buscas", "0"},
                                         CasoVazio{"Escolhas por busca", "invalida.txt", "média", "–"},
                                         CasoVazio{"Escolhas por busca", "invalida.txt", "p95", "–"},
                                         CasoVazio{"Escolhas por busca", "invalida.txt", "máx", "–"},
                                         CasoVazio{"Escolhas por busca", "invalida.txt", "no limite", "0 (–)"},
                                         CasoVazio{"Escolhas por busca", "bloqueada.txt", "no limite", "3 (100,0%)"},
                                         CasoVazio{"Ciclos por partida", "invalida.txt", "média", "0,0"},
                                         CasoVazio{"Comparação", "invalida.txt", "escolhas", "–"},
                                         CasoVazio{"Comparação", "invalida.txt", "p95", "–"},
                                         CasoVazio{"Comparação", "invalida.txt", "no limite", "–"},
                                         CasoVazio{"Comparação", "invalida.txt", "passos/rota", "–"},
                                         CasoVazio{"Comparação", "bloqueada.txt", "passos/rota", "–"},
                                         CasoVazio{"Comparação", "bloqueada.txt", "escolhas", "2000,0"},
                                         CasoVazio{"Comparação", "bloqueada.txt", "no limite", "100,0%"}));

}  // namespace
