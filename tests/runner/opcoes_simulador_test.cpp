// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/opcoes_simulador.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runner/ajuda.h"
#include "simulation/tabela_de_opcoes.h"

using namespace tardomil;

namespace {

// Unwraps the parser's variant for tests that expect valid options. Any other result records a
// failure and yields default options, so the calling test goes on to its own checks instead of
// throwing from std::get.
OpcoesSimulador Analisa(const std::vector<std::string>& argumentos) {
    const auto linha = AnalisaArgumentos(argumentos);
    // Records the parser's own message, which says more than the bare type check that follows. A
    // help request has no message and is caught only by that check.
    if (const auto* erro = std::get_if<ErroDeUso>(&linha)) ADD_FAILURE() << erro->Mensagem;
    EXPECT_TRUE(std::holds_alternative<OpcoesSimulador>(linha));
    return std::holds_alternative<OpcoesSimulador>(linha) ? std::get<OpcoesSimulador>(linha) : OpcoesSimulador{};
}

TEST(AnalisaArgumentos, SoOArquivoDeixaCadaControleNoPadraoDaJanela) {
    const OpcoesSimulador o = Analisa({"cena.txt"});
    EXPECT_EQ(o.Arquivos, std::vector<std::string>{"cena.txt"});
    // The maps hold only what the command line set, so an empty map means that no box or control
    // was given, not that they are all off or zero.
    EXPECT_TRUE(o.Caixas.empty());
    EXPECT_TRUE(o.Controles.empty());
    EXPECT_FALSE(o.Timeout.has_value());
    EXPECT_FALSE(o.Semente.has_value());
    EXPECT_FALSE(o.PararApos.has_value());
    EXPECT_EQ(o.LimiteBusca, LimiteBuscaPadrao);
    EXPECT_FALSE(o.Atualizar || o.Eventos);
    EXPECT_FALSE(o.Partidas || o.Tarefas || o.Csv);
}

TEST(AnalisaArgumentos, CadaOpcaoMudaSeuControle) {
    // The values include the top of several ranges and a negative timeout, so "-5" must be
    // consumed as the value of --timeout rather than read as an option.
    const OpcoesSimulador o = Analisa({"--timeout",
                                       "-5",
                                       "--forca",
                                       "3",
                                       "--area",
                                       "20",
                                       "--sem-goleiro",
                                       "--sem-replanejamento",
                                       "--aleatorio",
                                       "--protetor",
                                       "--ataque",
                                       "--rastro-robo",
                                       "--rastro-adversario",
                                       "--rastro-bola",
                                       "--rastro-goleiro",
                                       "--mostrar-rota",
                                       "--passo-a-passo",
                                       "--semente",
                                       "4294967295",
                                       "--limite-busca",
                                       "2147483647",
                                       "--atualizar",
                                       "--parar-apos",
                                       "7",
                                       "--eventos",
                                       "-"});
    // A lone "-" is accepted as the file argument, although it starts with a dash.
    EXPECT_EQ(o.Arquivos, std::vector<std::string>{"-"});
    EXPECT_EQ(o.Timeout, "-5");
    // The maps are compared whole, so an option that also set some other control would fail here,
    // as would one that set nothing.
    EXPECT_EQ(o.Controles, (std::map<Controle, int32_t>{{Controle::ScrollBola, 3}, {Controle::SpinEdit1, 20}}));
    // The two --sem- options store false and the other switches store true. Both are explicit
    // entries, which differ from a box that is absent because nobody mentioned it.
    EXPECT_EQ(o.Caixas, (std::map<Caixa, bool>{{Caixa::CBGoleiro, false},
                                               {Caixa::CBPoschute, false},
                                               {Caixa::CBAdversario, true},
                                               {Caixa::CBProtetor, true},
                                               {Caixa::CBAtaque, true},
                                               {Caixa::CBRastroRobo, true},
                                               {Caixa::CBRastroAdversario, true},
                                               {Caixa::CBRastroBola, true},
                                               {Caixa::CBRastroGoleiro, true},
                                               {Caixa::CBPlan, true},
                                               {Caixa::CBPassoAPasso, true}}));
    // This is the largest unsigned 32-bit value, 2^32 - 1. One more is refused as a usage error in
    // the table of error cases below.
    EXPECT_EQ(o.Semente, 4294967295u);
    EXPECT_EQ(o.LimiteBusca, 2147483647);
    EXPECT_EQ(o.PararApos, 7);
    EXPECT_TRUE(o.Atualizar && o.Eventos);
}

TEST(AnalisaArgumentos, TimeoutPassaComoFoiDigitado) {
    // A bad timeout text is the match's conversion error, not a usage error.
    EXPECT_EQ(Analisa({"--timeout", " 1x", "c.txt"}).Timeout, " 1x");
    // An empty text is still a given timeout: the optional holds "" and would not compare equal if
    // it were unset.
    EXPECT_EQ(Analisa({"--timeout", "", "c.txt"}).Timeout, "");
}

TEST(AnalisaArgumentos, TimeoutQueNaoEUtf8ELidoComoLatin1) {
    // Each pair is the raw argument and the UTF-8 text expected. Valid UTF-8 passes unchanged;
    // otherwise every byte is taken as one Latin-1 character, so E9 becomes C3 A9 and the lone C3
    // becomes C3 83. The "3\xA0" literals are split before the 7 because a hex escape takes in
    // every hex digit that follows it.
    const std::pair<std::string, std::string> casos[] = {
        {"\xE9", "\xC3\xA9"},      // é in Latin-1
        {"\xC3\xA9", "\xC3\xA9"},  // é already in UTF-8
        {"3\xA0"
         "7",
         "3\xC2\xA0"
         "7"},                                                     // a no-break space
        {"\xC3", "\xC3\x83"},                                      // a sequence cut short
        {"\xC0\xB1", "\xC3\x80\xC2\xB1"},                          // an overlong 1
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // above U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                  // U+1F600, valid
    };
    // PrintToString escapes the raw bytes, so a failing case can be identified even when its
    // argument is not printable text.
    for (const auto& [argumento, texto] : casos)
        EXPECT_EQ(Analisa({"--timeout", argumento, "c.txt"}).Timeout, texto) << testing::PrintToString(argumento);
}

TEST(AnalisaArgumentos, LimitesDosIntervalosSaoAceitosEAUltimaVezVale) {
    // A repeated option is not an error: the second --forca overwrites the first, leaving 1 rather
    // than 3.
    EXPECT_EQ(Analisa({"--forca", "3", "--forca", "1", "c"}).Controles.at(Controle::ScrollBola), 1);
    EXPECT_EQ(Analisa({"--area", "1", "c"}).Controles.at(Controle::SpinEdit1), 1);
    // Zero is a valid seed, so the check is on the stored value and an unset optional would fail
    // it.
    EXPECT_EQ(Analisa({"--semente", "0", "c"}).Semente, 0u);
    EXPECT_EQ(Analisa({"--limite-busca", "1", "c"}).LimiteBusca, 1);
    EXPECT_EQ(Analisa({"--parar-apos", "1", "c"}).PararApos, 1);
}

TEST(AnalisaArgumentos, PartidasAceitamVariosArquivosEAsOpcoesDaPartida) {
    // Files and options may be mixed in any order. Of the two "-" in a row, the first is the value
    // of --csv and the second is a file, so the files come out as a.txt, -, b.txt in the order
    // typed.
    const OpcoesSimulador o = Analisa({"--partidas", "1000", "a.txt", "--protetor", "--tarefas", "2", "--csv", "-", "-",
                                       "--parar-apos", "9", "b.txt"});
    EXPECT_EQ(o.Partidas, 1000);
    EXPECT_EQ(o.Tarefas, 2);
    EXPECT_EQ(o.Csv, "-");
    EXPECT_EQ(o.Arquivos, (std::vector<std::string>{"a.txt", "-", "b.txt"}));
    EXPECT_EQ(o.Caixas.at(Caixa::CBProtetor), true);
    EXPECT_EQ(o.PararApos, 9);
    // A CSV file may look like an option: it is the value of --csv.
    EXPECT_EQ(Analisa({"--partidas", "1", "--csv", "--eventos", "a"}).Csv, "--eventos");
}

TEST(AnalisaArgumentos, PlanejadorEHeuristicaPorNomeOuTodosComComparar) {
    const OpcoesSimulador padrao = Analisa({"c"});
    // Without options the variant equals a default-constructed one, so the parser adds no default
    // of its own.
    EXPECT_EQ(padrao.Variante, TVariantePlanejador{});
    EXPECT_FALSE(padrao.Comparar);
    const OpcoesSimulador o = Analisa({"--heuristica", "zero", "--planejador", "sem-tempo", "--eventos", "c"});
    // The two options fill separate fields, and their order on the command line does not matter:
    // here the heuristic comes first and the planner second.
    EXPECT_EQ(o.Variante, (TVariantePlanejador{TipoHeuristica::Zero, TipoPlanejador::SemTempo}));
    EXPECT_EQ(Analisa({"--heuristica", "chebyshev", "--partidas", "3", "a", "b"}).Variante.Heuristica,
              TipoHeuristica::Chebyshev);
    // --comparar is given together with --partidas because alone it is a usage error, as the error
    // cases below check.
    EXPECT_TRUE(Analisa({"--comparar", "--partidas", "3", "--csv", "x.csv", "a"}).Comparar);
}

// A behaviour by name sets exactly its box; the sweep keeps each option's values.
TEST(AnalisaArgumentos, ComportamentoEVarredura) {
    // --aleatorio turns CBAdversario on first, then --comportamento writes all three behaviour
    // boxes, turning it off again. The false entries must be present, since the maps are compared
    // whole.
    EXPECT_EQ(
        Analisa({"--aleatorio", "--comportamento", "protetor", "c"}).Caixas,
        (std::map<Caixa, bool>{{Caixa::CBAdversario, false}, {Caixa::CBProtetor, true}, {Caixa::CBAtaque, false}}));
    // The later option wins here too: uniforme turns off the box that --ataque had set. at() would
    // throw if the entry were missing instead of false.
    EXPECT_EQ(Analisa({"--ataque", "--comportamento", "uniforme", "c"}).Caixas.at(Caixa::CBAtaque), false);
    // The text splits at the first part's '=' into name and values, then at commas. "5,,30" gives
    // three values with an empty one in the middle, which is kept because an empty timeout is a
    // legal text.
    const OpcoesSimulador o =
        Analisa({"--partidas", "2", "--varrer", "timeout=5,,30", "--varrer", "comportamento=ataque,uniforme", "c"});
    // The lines below index the vector, so a wrong size has to stop the test here.
    ASSERT_EQ(o.Varreduras.size(), 2u);
    EXPECT_EQ(o.Varreduras[0].Nome(), "timeout");
    EXPECT_EQ(o.Varreduras[0].Valores, (std::vector<std::string>{"5", "", "30"}));
    EXPECT_EQ(o.Varreduras[1].Nome(), "comportamento");
    EXPECT_EQ(o.Varreduras[1].Valores, (std::vector<std::string>{"ataque", "uniforme"}));
}

TEST(AnalisaArgumentos, AjudaVenceOResto) {
    EXPECT_TRUE(std::holds_alternative<PedidoDeAjuda>(AnalisaArgumentos({"--ajuda"})));
    // Two files without --partidas are normally refused, yet the help request is returned even
    // when it stands between them.
    EXPECT_TRUE(std::holds_alternative<PedidoDeAjuda>(AnalisaArgumentos({"a.txt", "--ajuda", "b.txt"})));
    EXPECT_NE(TextoDeAjuda().find("--parar-apos"), std::string::npos);
}

// Every option of the command line is in --ajuda, and each control of the window
// and the timeout with the range and the default the options table gives them.
TEST(TextoDeAjuda, CadaOpcaoComAFaixaEOPadraoDaTabela) {
    const std::string ajuda = TextoDeAjuda();
    for (const TOpcao& opcao : TabelaDeOpcoes()) {
        // Some rows of the table have no long option, so there is nothing to look for in the help.
        if (opcao.Longa.empty()) continue;
        const std::string longa(opcao.Longa);
        ASSERT_NE(ajuda.find(longa), std::string::npos) << longa;
        std::string esperado;
        // Builds the text the help must show from the table itself, so a changed range or default
        // that the help does not follow makes the test fail. A control with limits 1 and 3 needs
        // "1 a 3 (padrão " and its default. A named text needs only its default, and other rows
        // only have to be mentioned.
        if (const auto* controle = std::get_if<TNoControle>(&opcao.Alvo))
            esperado = std::to_string(controle->Minimo) + " a " + std::to_string(controle->Maximo) + " (padrão " +
                       std::to_string(controle->Padrao) + ")";
        else if (const auto* texto = std::get_if<TNoTexto>(&opcao.Alvo); texto && !texto->Nome.empty())
            esperado = "(padrão " + std::string(texto->Padrao) + ")";
        else
            continue;
        // The two leading spaces and the value placeholder pick out the option's own entry, not a
        // mention of its name in another sentence.
        const size_t linha = ajuda.find("  " + longa + " " + std::string(opcao.Valor) + " ");
        ASSERT_NE(linha, std::string::npos) << longa;
        // The search stops at the end of that line, so a range printed for a different option
        // cannot satisfy the check.
        EXPECT_NE(ajuda.substr(linha, ajuda.find('\n', linha) - linha).find(esperado), std::string::npos)
            << longa << ": " << esperado;
    }
}

// One refused command line with a fragment its message must contain. The fragment is matched as a
// substring, so the rest of the wording may change freely.
struct CasoDeErro {
    std::vector<std::string> argumentos;
    std::string trecho;  // part of the message that names the problem

    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Each
    // argument is quoted so that empty ones and leading spaces stay visible.
    friend void PrintTo(const CasoDeErro& caso, std::ostream* saida) {
        for (const auto& argumento : caso.argumentos) *saida << '"' << argumento << "\" ";
    }
};

class ErrosDeUso : public testing::TestWithParam<CasoDeErro> {};

TEST_P(ErrosDeUso, SaoRecusadosComMensagemClara) {
    const auto linha = AnalisaArgumentos(GetParam().argumentos);
    // Stops before std::get, which would throw if the arguments had been accepted.
    ASSERT_TRUE(std::holds_alternative<ErroDeUso>(linha));
    EXPECT_NE(std::get<ErroDeUso>(linha).Mensagem.find(GetParam().trecho), std::string::npos)
        << std::get<ErroDeUso>(linha).Mensagem;
}

// Numeric cases sit just outside a limit or are not plain digits: "+2", " 2" and "2.0" are all
// refused. In "max(adx," the error is at column 9, just past its 8 characters, so the caret
// follows 10 spaces: 2 of indent and 8 of text. The last case sweeps 21 x 20 x 25 = 10500
// combinations, just over the limit of 10000, although every single value is valid.
INSTANTIATE_TEST_SUITE_P(
    AnalisaArgumentos, ErrosDeUso,
    testing::Values(
        CasoDeErro{{}, "falta o arquivo"}, CasoDeErro{{"--eventos"}, "falta o arquivo"},
        CasoDeErro{{"a.txt", "b.txt"}, "mais de um arquivo"},
        CasoDeErro{{"--rapido", "a.txt"}, "opção desconhecida: '--rapido'"},
        CasoDeErro{{"-x", "a.txt"}, "opção desconhecida"},
        CasoDeErro{{"a.txt", "--forca"}, "--forca precisa de um valor"},
        CasoDeErro{{"a.txt", "--timeout"}, "--timeout precisa de um valor"}, CasoDeErro{{"--forca", "0", "a"}, "'0'"},
        CasoDeErro{{"--forca", "4", "a"}, "1 a 3"}, CasoDeErro{{"--forca", "2.0", "a"}, "'2.0'"},
        CasoDeErro{{"--forca", "+2", "a"}, "'+2'"}, CasoDeErro{{"--forca", " 2", "a"}, "--forca"},
        CasoDeErro{{"--area", "21", "a"}, "1 a 20"}, CasoDeErro{{"--area", "dez", "a"}, "'dez'"},
        CasoDeErro{{"--semente", "4294967296", "a"}, "0 a 4294967295"}, CasoDeErro{{"--semente", "-1", "a"}, "'-1'"},
        CasoDeErro{{"--limite-busca", "0", "a"}, "--limite-busca"},
        CasoDeErro{{"--limite-busca", "2147483648", "a"}, "1 a 2147483647"},
        CasoDeErro{{"--parar-apos", "0", "a"}, "--parar-apos"},
        CasoDeErro{{"--parar-apos", "99999999999999999999", "a"}, "--parar-apos"},
        CasoDeErro{{"--parar-apos", "", "a"}, "--parar-apos"}, CasoDeErro{{"--forca", "\xE9", "a"}, "'\xC3\xA9'"},
        CasoDeErro{{"--r\xE1pido", "a"}, "'--r\xC3\xA1pido'"}, CasoDeErro{{"--partidas", "0", "a"}, "1 a 1000000000"},
        CasoDeErro{{"--partidas", "1000000001", "a"}, "--partidas"},
        CasoDeErro{{"--partidas", "5", "--tarefas", "0", "a"}, "1 a 256"},
        CasoDeErro{{"--partidas", "5", "--csv"}, "--csv precisa de um valor"},
        CasoDeErro{{"--tarefas", "2", "a"}, "--tarefas só vale com --partidas"},
        CasoDeErro{{"--csv", "x.csv", "a"}, "--csv só vale com --partidas"},
        CasoDeErro{{"--partidas", "5"}, "falta o arquivo"},
        CasoDeErro{{"--heuristica", "euclides", "a"},
                   "(nem manhattan, chebyshev ou zero, nem uma expressão: coluna 1: nome desconhecido 'euclides'"},
        // An expression's error shows the text with a caret under the column it names.
        CasoDeErro{{"--heuristica", "max(adx,", "a"},
                   "'max(adx,' (nem manhattan, chebyshev ou zero, nem uma expressão: coluna 9: esperado um número, um "
                   "nome ou '(')\n  max(adx,\n          ^"},
        // The caret counts characters: "é" takes one column, in Latin-1 or in UTF-8.
        CasoDeErro{{"--heuristica", "\xE9 + adx", "a"}, "coluna 1: caractere inesperado '\xC3\xA9'"},
        CasoDeErro{{"--heuristica", "adx + \xC3\xA9", "a"}, "\n  adx + \xC3\xA9\n        ^"},
        CasoDeErro{{"--desempate", "Livro", "a"},
                   "valor inválido para --desempate: 'Livro' (esperado programa ou livro)"},
        CasoDeErro{{"--verificar-heuristica", "--eventos", "a"}, "escreveriam ambos na saída padrão"},
        CasoDeErro{{"--verificar-heuristica", "--traco", "t.json", "a"},
                   "--verificar-heuristica não combina com --traco"},
        CasoDeErro{{"--planejador", "Tempo", "a"}, "valor inválido para --planejador: 'Tempo'"},
        CasoDeErro{{"a", "--heuristica"}, "--heuristica precisa de um valor"},
        CasoDeErro{{"--comparar", "a"}, "--comparar só vale com --partidas"},
        CasoDeErro{{"--comparar", "--partidas", "2", "--heuristica", "zero", "a"}, "não combina com --heuristica"},
        CasoDeErro{{"--comparar", "--partidas", "2", "--desempate", "livro", "a"}, "nem --desempate"},
        CasoDeErro{{"--comportamento", "voador", "a"}, "esperado uniforme, aleatorio, protetor ou ataque"},
        CasoDeErro{{"--varrer", "forca=1", "a"}, "--varrer só vale com --partidas"},
        CasoDeErro{{"--partidas", "2", "--varrer", "forca", "a"}, "falta o '=' em 'forca'"},
        CasoDeErro{{"--partidas", "2", "--varrer", "velocidade=40", "a"},
                   "'velocidade' não é uma opção que se varre (varrem-se timeout, forca, area, comportamento, "
                   "limite-busca, heuristica, planejador e desempate)"},
        CasoDeErro{{"--partidas", "2", "--varrer", "forca=1,9", "a"},
                   "--varrer forca: valor inválido '9' (esperado um inteiro de 1 a 3)"},
        CasoDeErro{{"--partidas", "2", "--varrer", "forca=", "a"}, "--varrer forca: valor inválido ''"},
        CasoDeErro{{"--partidas", "2", "--varrer", "forca=1", "--varrer", "forca=3", "a"}, "aparece duas vezes"},
        CasoDeErro{{"--partidas", "2", "--forca", "3", "--varrer", "forca=1", "a"},
                   "--forca e --varrer forca dão a mesma opção"},
        CasoDeErro{{"--partidas", "2", "--comparar", "--varrer", "heuristica=zero", "a"},
                   "--comparar já joga todos os planejadores"},
        CasoDeErro{{"--partidas", "2", "--varrer", "limite-busca=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21",
                    "--varrer", "area=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", "--varrer",
                    "timeout=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25", "a"},
                   "mais de 10000 combinações"}));

// Options that tell one match alone are refused with --partidas, on either side of
// it, and named in the message.
class SoDeUmaPartida : public testing::TestWithParam<std::vector<std::string>> {};

// Puts the option after --partidas and then before it, because the parser must refuse the pair
// whichever it meets first.
TEST_P(SoDeUmaPartida, RecusadaComPartidasDosDoisLados) {
    const std::vector<std::string>& opcao = GetParam();
    std::vector<std::string> depois = {"--partidas", "10"};
    depois.insert(depois.end(), opcao.begin(), opcao.end());
    std::vector<std::string> antes = opcao;
    antes.insert(antes.end(), {"--partidas", "10"});
    // Taken by value, since the file name is appended to each list before parsing.
    for (auto argumentos : {depois, antes}) {
        // With a file present, the refusal cannot come from the missing-file error.
        argumentos.push_back("a.txt");
        const auto linha = AnalisaArgumentos(argumentos);
        // The first argument shows which order failed: "--partidas" for the first list, the option
        // itself for the second.
        ASSERT_TRUE(std::holds_alternative<ErroDeUso>(linha)) << argumentos[0];
        // opcao[0] is the option's name without its value, so both --traco cases expect the same
        // message.
        EXPECT_NE(std::get<ErroDeUso>(linha).Mensagem.find("--partidas não combina com " + opcao[0]), std::string::npos)
            << std::get<ErroDeUso>(linha).Mensagem;
    }
}

// The vector type is spelled out because testing::Values cannot deduce a type from a bare braced
// list. --traco appears with a file name and with "-", so it is refused whatever its destination.
INSTANTIATE_TEST_SUITE_P(AnalisaArgumentos, SoDeUmaPartida,
                         testing::Values(std::vector<std::string>{"--eventos"}, std::vector<std::string>{"--atualizar"},
                                         std::vector<std::string>{"--traco", "t.json"},
                                         std::vector<std::string>{"--traco", "-"},
                                         std::vector<std::string>{"--verificar-heuristica"}));

}  // namespace
