// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/csv_partidas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "relatos/versao.h"

using namespace tardomil;

namespace {

// Checks how a match is written as a CSV row: the quoting of a single field, the header and row
// built from a batch's origin and a match's measures, and the shell form of the options. CampoCsv
// and LinhaDeShell are tested case by case through parameterized suites. The other tests start
// from Origem and compare CabecalhoCsv and LinhaCsv with a whole line or with the part at stake.
// Both kinds of quoting meet in the row test, where the options column holds a shell line.
struct CasoDeCampo {
    std::string texto;
    std::string esperado;
};

class CampoCsvRfc4180 : public testing::TestWithParam<CasoDeCampo> {};

TEST_P(CampoCsvRfc4180, AspasSoQuandoPrecisa) { EXPECT_EQ(CampoCsv(GetParam().texto), GetParam().esperado); }

// A comma, a double quote, a line feed or a carriage return brings on the quotes, and a quote
// inside is doubled, so a lone quote becomes four. Spaces, accents and single quotes leave the
// field bare.
INSTANTIATE_TEST_SUITE_P(Csv, CampoCsvRfc4180,
                         testing::Values(CasoDeCampo{"cena.txt", "cena.txt"}, CasoDeCampo{"", ""},
                                         CasoDeCampo{"pasta com espaço/é.txt", "pasta com espaço/é.txt"},
                                         CasoDeCampo{"a,b.txt", "\"a,b.txt\""},
                                         CasoDeCampo{"diz \"oi\"", "\"diz \"\"oi\"\"\""}, CasoDeCampo{"\"", "\"\"\"\""},
                                         CasoDeCampo{"linha\nnova", "\"linha\nnova\""},
                                         CasoDeCampo{"cr\rsó", "\"cr\rsó\""}, CasoDeCampo{"'simples'", "'simples'"}));

TOrigemDoLote Origem(std::string arquivo) {
    TOrigemDoLote origem;
    origem.Arquivo = std::move(arquivo);
    // The trailing space in the last argument forces shell quotes, so the options column must read
    // '20 ' and not lose the space.
    origem.Argumentos = {"--ataque", "--timeout", "20 "};
    origem.Sha256DaCena = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    return origem;
}

TEST(Csv, CabecalhoELinhaTemOsMesmosCampos) {
    EXPECT_EQ(CabecalhoCsv(Origem("a.txt")),
              "arquivo,partida,semente,fim,ciclos,buscas,escolhas_total,escolhas_max,buscas_no_limite,planejador,"
              "heuristica,colisoes,colisoes_rota,colisoes_espera,colisoes_chute_parado,colisoes_voo,colisoes_chegada,"
              "colisoes_cruzamento,versao,opcoes,cena_sha256\n");
    TMedidaPartida medida;
    medida.Fim = ResultadoPartida::Tempo;
    medida.Ciclos = 3;
    // These give the row its search figures: 3 searches, 12 + 2000 + 7 = 2019 choices, 2000 the
    // largest, and 1 search at the bound.
    for (const auto& [escolhas, fim] :
         {std::pair{12, FimDaBusca::Rota}, std::pair{2000, FimDaBusca::Limite}, std::pair{7, FimDaBusca::Esgotada}}) {
        TBuscaMedida& busca = medida.Buscas.emplace_back();
        busca.Fim = fim;
        busca.Escolhas = escolhas;
    }
    medida.Variante = {TipoHeuristica::Chebyshev, TipoPlanejador::SemTempo};
    // Three crossings on the flight and an arrival while waiting.
    TColisao cruzamento;
    // Step and kind are counted apart, so each of these adds to both the flight and the crossing
    // columns. With the arrival below, the total is 4: by step 1 waiting and 3 in flight, by kind
    // 1 arrival and 3 crossings.
    cruzamento.Cruzamento = true;
    cruzamento.Passo = PassoDaColisao::Voo;
    for (int i = 0; i < 3; ++i) medida.Colisoes.Anota(cruzamento);
    TColisao chegada;
    chegada.Passo = PassoDaColisao::Espera;
    medida.Colisoes.Anota(chegada);
    // The seed is the largest 32-bit unsigned value, which a signed conversion would print as
    // negative. The version is asked of the program so that the expected row follows it.
    EXPECT_EQ(LinhaCsv(Origem("a,b.txt"), 41, 4294967295u, medida),
              "\"a,b.txt\",41,4294967295,tempo,3,3,2019,2000,1,sem-tempo,chebyshev,4,0,1,0,3,1,3," +
                  std::string(VersaoDoPrograma()) + ",--ataque --timeout '20 '," + Origem("").Sha256DaCena + "\n");
}

// Counts and sums of no search are 0; the largest of no search is left empty.
TEST(Csv, PartidaSemBuscaDeixaOMaximoVazio) {
    TMedidaPartida medida;
    medida.Fim = ResultadoPartida::Invalida;
    // rfind from position 0 can match only at the start, so a result of 0 means the row begins
    // with this text. What follows, such as the version, is left unchecked.
    EXPECT_EQ(LinhaCsv(Origem("x"), 0, 0, medida).rfind("x,0,0,invalida,0,0,0,,0,tempo,manhattan,0,0,0,0,0,0,0,", 0),
              0u);
}

// An expression is named by its text, quoted as any field that holds a comma.
TEST(Csv, ExpressaoPeloSeuTexto) {
    TMedidaPartida medida;
    medida.Fim = ResultadoPartida::Invalida;
    // DefineHeuristica returns something only when it refuses the text, so false here means the
    // expression was taken.
    ASSERT_FALSE(DefineHeuristica(medida.Variante, "max(adx, ady)"));
    EXPECT_NE(LinhaCsv(Origem("x"), 0, 0, medida).find(",tempo,\"max(adx, ady)\",0,"), std::string::npos);
}

// Each swept option gets a column at the end, its values quoted as any field.
TEST(Csv, ValoresVarridosNoFim) {
    TOrigemDoLote origem = Origem("c.txt");
    origem.Varridos = {{"forca", "3"}, {"timeout", "1,5"}};
    // The plain header's length less its newline is where the swept columns must begin.
    EXPECT_EQ(CabecalhoCsv(origem).substr(CabecalhoCsv(Origem("")).size() - 1), ",forca,timeout\n");
    const std::string linha = LinhaCsv(origem, 0, 0, TMedidaPartida());
    // The expected ending is nine characters long, newline included.
    EXPECT_EQ(linha.substr(linha.size() - 9), ",3,\"1,5\"\n");
}

struct CasoDeShell {
    std::vector<std::string> argumentos;
    std::string linha;
};

class LinhaDeShellRelida : public testing::TestWithParam<CasoDeShell> {};

TEST_P(LinhaDeShellRelida, AspasSimplesSoQuandoPrecisa) {
    EXPECT_EQ(LinhaDeShell(GetParam().argumentos), GetParam().linha);
    // The shell reads the line back into the same arguments.
    const std::string comando = "for a in " + GetParam().linha + "; do printf '%s|' \"$a\"; done";
    // The bar after each argument makes an empty one visible: "--timeout" and "" read back as
    // "--timeout||".
    std::string esperado;
    for (const std::string& argumento : GetParam().argumentos) esperado += argumento + "|";
    std::string lido;
    // popen already runs its text through a shell, so the whole command is quoted once more to
    // reach the inner sh as one argument. If popen fails, nothing is read and the comparison below
    // fails.
    if (FILE* shell = ::popen(("sh -c " + LinhaDeShell({comando})).c_str(), "r")) {
        char bloco[256];
        for (size_t n; (n = std::fread(bloco, 1, sizeof bloco, shell)) > 0;) lido.append(bloco, n);
        ::pclose(shell);
    }
    EXPECT_EQ(lido, esperado);
}

// A single quote cannot stand inside single quotes, so the quoting closes, adds an escaped quote
// and opens again. The last case would have its * and $x expanded by the shell if left bare.
INSTANTIATE_TEST_SUITE_P(Csv, LinhaDeShellRelida,
                         testing::Values(CasoDeShell{{"--forca", "3"}, "--forca 3"},
                                         CasoDeShell{{"--timeout", ""}, "--timeout ''"},
                                         CasoDeShell{{"--timeout", " 5"}, "--timeout ' 5'"},
                                         CasoDeShell{{"--timeout", "it's"}, "--timeout 'it'\\''s'"},
                                         CasoDeShell{{"--timeout", "é*$x"}, "--timeout 'é*$x'"}));

}  // namespace
