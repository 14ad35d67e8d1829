// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/link_de_opcoes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "simulation/tabela_de_opcoes.h"

using namespace tardomil;

namespace {

// Checks the link format in both directions: LeLink turns a query into a scene and options,
// EscreveLink builds an address from them, and IdiomaDoLink picks out the language alone. Two
// tables of queries, one accepted and one refused, pin down the parsing and the exact error texts.
// The writing tests cut the address at its '?' and feed the rest back to LeLink. The expected
// messages are Portuguese, so the test that switches the current language puts it back. A last
// test checks the name table behind the option keys.
constexpr std::string_view kNaoLidas = "As opções do link não foram lidas e a cena ficou vazia: ";
// The largest search bound a page holds, in these tests.
constexpr int32_t kLimiteDaPagina = 5000;

// A field left at its default says the link did not set that option. The maps list only the
// options the link named, so an extra entry in the result fails the comparison just as a missing
// one does.
struct CasoBom {
    std::string consulta;
    // No value means the link has no cena key, while an empty string means the key is there with
    // no text.
    std::optional<std::string> cena = {};
    std::map<Caixa, bool> caixas = {};
    std::map<Controle, int32_t> controles = {};
    std::optional<std::string> timeout = {};
    std::optional<uint32_t> semente = {};
    int32_t limiteBusca = LimiteBuscaPadrao;
    // The variant is compared through its readable name, which covers the planner, the heuristic
    // and the tie-break in one string.
    std::string planejador = "tempo × manhattan";
};

// A case is shown by its link rather than by its bytes.
void PrintTo(const CasoBom& caso, std::ostream* saida) { *saida << caso.consulta.substr(0, 80); }

class LinkBom : public testing::TestWithParam<CasoBom> {};

// The empty Erro comes first because a refused link leaves the options empty, and the later
// mismatches would then only be consequences of it.
TEST_P(LinkBom, DaACenaEAsOpcoes) {
    const CasoBom& caso = GetParam();
    const TLinkLido lido = LeLink(caso.consulta, kLimiteDaPagina);
    EXPECT_EQ(lido.Erro, "");
    EXPECT_EQ(lido.Cena, caso.cena);
    EXPECT_EQ(lido.Opcoes.Caixas, caso.caixas);
    EXPECT_EQ(lido.Opcoes.Controles, caso.controles);
    EXPECT_EQ(lido.Opcoes.Timeout, caso.timeout);
    EXPECT_EQ(lido.Opcoes.Semente, caso.semente);
    EXPECT_EQ(lido.Opcoes.LimiteBusca, caso.limiteBusca);
    EXPECT_EQ(NomeDaVariante(lido.Opcoes.Variante), caso.planejador);
}

// The leading '?' is optional and empty pieces between '&' are skipped. When a key repeats, the
// last one wins: area=20 followed by area=1 gives 1, and a final bare cena replaces "b" with an
// empty scene. In a value both '+' and %20 become a space, so 3+7 reads as "3 7". A sem- prefix
// stores false for its check box, and rastro-bola= with nothing after it still counts as a plain
// switch. A limite-busca equal to the page's bound, 5000, is accepted.
INSTANTIATE_TEST_SUITE_P(
    LeLink, LinkBom,
    testing::Values(
        CasoBom{""}, CasoBom{"?"},
        CasoBom{"?limite-busca=5000", std::nullopt, {}, {}, std::nullopt, std::nullopt, kLimiteDaPagina},
        CasoBom{"?cena=1%0A3+7%0d%0A", "1\n3 7\r\n"}, CasoBom{"?cena=%C3%A9%E2%82%AC", "é€"},
        CasoBom{"?cena=a&cena=b&cena", ""},
        CasoBom{"?semente=7&ataque&forca=3",
                std::nullopt,
                {{Caixa::CBAtaque, true}},
                {{Controle::ScrollBola, 3}},
                std::nullopt,
                7},
        CasoBom{"sem-goleiro&&timeout=&area=20&velocidade=100&area=1",
                std::nullopt,
                {{Caixa::CBGoleiro, false}},
                {{Controle::SpinEdit1, 1}, {Controle::ScrollBarVelocidade, 100}},
                ""},
        CasoBom{"?timeout=-7%20x%26%3D&limite-busca=9&semente=4294967295&rastro-bola=&sem-replanejamento",
                std::nullopt,
                {{Caixa::CBRastroBola, true}, {Caixa::CBPoschute, false}},
                {},
                "-7 x&=",
                4294967295u,
                9},
        CasoBom{"?heuristica=max(adx%2C+ady)&planejador=sem-tempo&desempate=livro",
                std::nullopt,
                {},
                {},
                std::nullopt,
                std::nullopt,
                LimiteBuscaPadrao,
                "sem-tempo × max(adx, ady), desempate do livro"},
        CasoBom{
            "?heuristica=zero", std::nullopt, {}, {}, std::nullopt, std::nullopt, LimiteBuscaPadrao, "tempo × zero"}));

// The whole message is compared, so rewording an error in the reader means changing its row here
// too.
struct CasoRuim {
    std::string consulta;
    std::string erro;
};

// The cut matters here because one row's query is longer than LimiteDoLink and would flood the
// test output.
void PrintTo(const CasoRuim& caso, std::ostream* saida) { *saida << caso.consulta.substr(0, 80); }

class LinkRuim : public testing::TestWithParam<CasoRuim> {};

// Reading is all or nothing: in ?ataque&forca=9&cena=1 the check box and the scene are valid, yet
// the bad forca discards both.
TEST_P(LinkRuim, DizPorQueNaPalavraDoLinkENaoDaNada) {
    const TLinkLido lido = LeLink(GetParam().consulta, kLimiteDaPagina);
    EXPECT_EQ(lido.Erro, GetParam().erro);
    EXPECT_FALSE(lido.Cena.has_value());
    EXPECT_TRUE(lido.Opcoes.Caixas.empty() && lido.Opcoes.Controles.empty() && !lido.Opcoes.Semente);
}

std::string NaoLidas(const std::string& porque) { return std::string(kNaoLidas) + porque; }

// Values are shown after decoding, so forca=+2 is reported as ' 2', and the leading space is
// enough to refuse it. Keys are case sensitive. The column in the heuristic's error counts from 1:
// "max(adx," has eight characters, so the missing operand is at column 9. Bad encoding covers a
// cut escape (%A), non-hexadecimal digits (%zz) and bytes that are not UTF-8 (%FF). It outranks
// other errors, since the row with %zz also holds the unknown xyz.
INSTANTIATE_TEST_SUITE_P(
    LeLink, LinkRuim,
    testing::Values(
        CasoRuim{"?cena=1&semente", NaoLidas("semente: falta o valor")},
        CasoRuim{"?timeout", NaoLidas("timeout: falta o valor")},
        CasoRuim{"?ataque&forca=9&cena=1", NaoLidas("forca: valor inválido '9' (esperado um inteiro de 1 a 3)")},
        CasoRuim{"?forca=", NaoLidas("forca: valor inválido '' (esperado um inteiro de 1 a 3)")},
        CasoRuim{"?forca=+2", NaoLidas("forca: valor inválido ' 2' (esperado um inteiro de 1 a 3)")},
        CasoRuim{"?velocidade=39", NaoLidas("velocidade: valor inválido '39' (esperado um inteiro de 40 a 400)")},
        CasoRuim{"?semente=-1", NaoLidas("semente: valor inválido '-1' (esperado um inteiro de 0 a 4294967295)")},
        CasoRuim{"?limite-busca=5001",
                 NaoLidas("limite-busca: valor inválido '5001' (esperado um inteiro de 1 a 5000, o que a página "
                          "comporta)")},
        CasoRuim{"?limite-busca=2147483647&cena=1",
                 NaoLidas("limite-busca: valor inválido '2147483647' (esperado um inteiro de 1 a 5000, o que a página "
                          "comporta)")},
        CasoRuim{"?ataque=1", NaoLidas("ataque: não leva valor (o link traz '1')")},
        CasoRuim{"?xyz", NaoLidas("opção desconhecida no link: 'xyz'")},
        CasoRuim{"?--forca=3", NaoLidas("opção desconhecida no link: '--forca'")},
        CasoRuim{"?Forca=3", NaoLidas("opção desconhecida no link: 'Forca'")},
        CasoRuim{"?heuristica=max(adx%2C",
                 NaoLidas("heuristica: valor inválido 'max(adx,' (nem manhattan, chebyshev ou zero, nem uma expressão: "
                          "coluna 9: esperado um número, um nome ou '(')")},
        CasoRuim{"?desempate=sorte", NaoLidas("desempate: valor inválido 'sorte' (esperado programa ou livro)")},
        CasoRuim{"?partidas=10", NaoLidas("partidas: opção do tardomil-sim, que um link não leva")},
        CasoRuim{"?eventos", NaoLidas("eventos: opção do tardomil-sim, que um link não leva")},
        CasoRuim{"?ajuda", NaoLidas("ajuda: opção do tardomil-sim, que um link não leva")},
        CasoRuim{"?cena=%E0%A4%A",
                 "O link está malformado (um caractere mal codificado) e não foi lido; a cena ficou vazia."},
        CasoRuim{"?cena=%FF",
                 "O link está malformado (um caractere mal codificado) e não foi lido; a cena ficou vazia."},
        CasoRuim{"?forca=3&cena=%zz&xyz",
                 "O link está malformado (um caractere mal codificado) e não foi lido; a cena ficou vazia."},
        CasoRuim{"?cena=" + std::string(LimiteDoLink, '1'),
                 "O link tem mais de 16 KB e não foi lido; a cena ficou vazia."}));

// What a link writes is read back into the same scene and options; what holds its
// default is left out.
TEST(EscreveLink, LidoDeVoltaDaAMesmaCenaEAsMesmasOpcoes) {
    // These entries are present in the maps but equal to the defaults, so none is written. The
    // cena key stays even for an empty scene.
    TOpcoesEscolhidas padrao;
    padrao.Caixas = {{Caixa::CBGoleiro, true}, {Caixa::CBAtaque, false}};
    padrao.Controles = {{Controle::ScrollBola, 2}, {Controle::ScrollBarVelocidade, 200}};
    padrao.Timeout = "30";
    EXPECT_EQ(EscreveLink("http://a/", "", padrao).Endereco, "http://a/?cena=");

    // Each value here differs from its default, because one that matched would be left out of the
    // link and the maps read back would lack its entry.
    TOpcoesEscolhidas opcoes;
    opcoes.Caixas = {{Caixa::CBAtaque, true}, {Caixa::CBGoleiro, false}, {Caixa::CBPassoAPasso, true}};
    opcoes.Controles = {{Controle::ScrollBola, 3}, {Controle::SpinEdit1, 20}, {Controle::ScrollBarVelocidade, 100}};
    // The timeout travels as free text, not as a number. Its '&', '=', '+' and '%' would split or
    // alter the query if they were written unescaped.
    opcoes.Timeout = "-7 x&=+%";
    opcoes.Semente = 4294967295u;
    opcoes.LimiteBusca = 9;
    opcoes.Variante.Desempate = TipoDesempate::Livro;
    ASSERT_EQ(DefineHeuristica(opcoes.Variante, "max(adx, ady) / 2"), std::nullopt);
    // Line breaks, a letter outside ASCII and the characters with a meaning in a URL each have to
    // survive the trip.
    const std::string cena = "1\n3 7\n10 7\n0 0\n20 5 5\n15 3 0 1\nolá & ? # +";
    const TLinkEscrito link = EscreveLink("http://a/", cena, opcoes);
    EXPECT_EQ(link.Erro, "");
    EXPECT_EQ(
        link.Endereco.substr(0, link.Endereco.find('&')),
        "http://a/?cena=1%0A3%207%0A10%207%0A0%200%0A20%205%205%0A15%203%200%201%0Aol%C3%A1%20%26%20%3F%20%23%20%2B");
    // LeLink takes the query alone, so the address before the '?' is cut off.
    const TLinkLido lido = LeLink(link.Endereco.substr(link.Endereco.find('?')), kLimiteDaPagina);
    EXPECT_EQ(lido.Erro, "");
    EXPECT_EQ(lido.Cena, cena);
    EXPECT_EQ(lido.Opcoes.Caixas, opcoes.Caixas);
    EXPECT_EQ(lido.Opcoes.Controles, opcoes.Controles);
    EXPECT_EQ(lido.Opcoes.Timeout, opcoes.Timeout);
    EXPECT_EQ(lido.Opcoes.Semente, opcoes.Semente);
    EXPECT_EQ(lido.Opcoes.LimiteBusca, opcoes.LimiteBusca);
    EXPECT_EQ(lido.Opcoes.Variante, opcoes.Variante);
    // Parentheses stay as they are, while the comma, spaces and slash are escaped.
    EXPECT_NE(link.Endereco.find("&heuristica=max(adx%2C%20ady)%20%2F%202&desempate=livro"), std::string::npos)
        << link.Endereco;
}

// The scene alone already has LimiteDoLink characters, so the address and key in front of it push
// the link over. On failure the address is empty rather than cut short.
TEST(EscreveLink, CenaGrandeDemaisNaoCabe) {
    const TLinkEscrito link = EscreveLink("http://a/", std::string(LimiteDoLink, '1'), {});
    EXPECT_EQ(link.Endereco, "");
    EXPECT_EQ(link.Erro, "A cena não cabe num link (mais de 16 KB); salve-a num arquivo.");
}

// The page's language travels beside the options: read before the rest, checked with
// them, and written only when it is not Portuguese.
TEST(IdiomaDoLink, LidoSoQuandoEhUmDosDoisEOLinkSeLe) {
    // The language is still found when another option is invalid, as with forca=9, but a malformed
    // escape loses it even when it comes after idioma=en. The match is exact: en-GB and the key
    // Idioma give nothing.
    const std::pair<std::string, std::optional<TIdioma>> casos[] = {
        {"?idioma=en", TIdioma::Ingles},      {"?cena=1&idioma=pt", TIdioma::Portugues},
        {"?idioma=en-GB", std::nullopt},      {"idioma=pt&forca=9", TIdioma::Portugues},
        {"?idioma=xx", std::nullopt},         {"?idioma", std::nullopt},
        {"?cena=1", std::nullopt},            {"?idioma=en&cena=%zz", std::nullopt},
        {"?Idioma=en", std::nullopt},
    };
    for (const auto& [consulta, idioma] : casos) EXPECT_EQ(IdiomaDoLink(consulta), idioma) << consulta;
}

// LeLink reports a bad or missing language as an error, where IdiomaDoLink only returns no value.
// A good one leaves no trace among the options.
TEST(IdiomaDoLink, LeLinkAceitaOsDoisERecusaOutro) {
    const TLinkLido lido = LeLink("?idioma=en&cena=1&ataque", kLimiteDaPagina);
    EXPECT_EQ(lido.Erro, "");
    EXPECT_EQ(lido.Cena, "1");
    EXPECT_EQ(lido.Opcoes.Caixas, (std::map<Caixa, bool>{{Caixa::CBAtaque, true}}));
    EXPECT_EQ(LeLink("?idioma=xx&cena=1", kLimiteDaPagina).Erro,
              std::string(kNaoLidas) + "idioma: valor inválido 'xx' (esperado pt ou en)");
    EXPECT_EQ(LeLink("?cena=1&idioma", kLimiteDaPagina).Erro, std::string(kNaoLidas) + "idioma: falta o valor");
}

TEST(IdiomaDoLink, EscritoEmInglesENaoEmPortugues) {
    TOpcoesEscolhidas opcoes;
    opcoes.Caixas = {{Caixa::CBAtaque, true}};
    EXPECT_EQ(EscreveLink("http://a/", "1", opcoes).Endereco, "http://a/?cena=1&ataque");
    DefineIdioma(TIdioma::Ingles);
    const TLinkEscrito link = EscreveLink("http://a/", "1", opcoes);
    // The language is restored before the checks because it outlives this test, and the Portuguese
    // texts expected elsewhere depend on it.
    DefineIdioma(TIdioma::Portugues);
    EXPECT_EQ(link.Endereco, "http://a/?cena=1&ataque&idioma=en");
    EXPECT_EQ(IdiomaDoLink(link.Endereco.substr(link.Endereco.find('?'))), TIdioma::Ingles);
    EXPECT_EQ(LeLink(link.Endereco.substr(link.Endereco.find('?')), kLimiteDaPagina).Erro, "");
}

// The logic reads every check box and integer control through the table.
TEST(TabelaDeOpcoes, CadaControleDaJanelaTemSuaLinha) {
    // Going from control to name and back must give the same control, which fails if two rows
    // share a name. A control added to the window has to be added to these lists by hand.
    for (const Caixa caixa : {Caixa::CBPlan, Caixa::CBPassoAPasso, Caixa::CBRastroRobo, Caixa::CBRastroAdversario,
                              Caixa::CBRastroBola, Caixa::CBRastroGoleiro, Caixa::CBAdversario, Caixa::CBProtetor,
                              Caixa::CBAtaque, Caixa::CBPoschute, Caixa::CBGoleiro})
        EXPECT_EQ(CaixaDeNome(CaixaDaTabela(caixa).Nome)->Qual, caixa);
    for (const Controle controle : {Controle::ScrollBarVelocidade, Controle::ScrollBola, Controle::SpinEdit1})
        EXPECT_EQ(ControleDeNome(ControleDaTabela(controle).Nome)->Qual, controle);
    // The two lookups are separate: CBPlan is a check box, so the search among integer controls
    // does not find it.
    EXPECT_EQ(CaixaDeNome("Memo1"), nullptr);
    EXPECT_EQ(ControleDeNome("CBPlan"), nullptr);
}

}  // namespace
