// SPDX-License-Identifier: GPL-3.0-or-later
// "Planejamento" as both front ends draw it: the lists, the expression checked as it
// is typed, and the planner the next match plays.
#include "simulation/escolha_do_planejador.h"

#include <gtest/gtest.h>

using namespace tardomil;

namespace {

TEST(EscolhaDoPlanejador, ListasComOsNomesDeLinksEDoSimulador) {
    std::vector<std::string_view> heuristicas;
    for (const TItemDoPlanejamento& item : TEscolhaDoPlanejador::Heuristicas()) heuristicas.push_back(item.Valor);
    std::vector<std::string_view> nomes = NomesDasHeuristicas();
    nomes.push_back(TEscolhaDoPlanejador::Expressao);
    EXPECT_EQ(heuristicas, nomes);
    std::vector<std::string_view> planejadores;
    for (const TItemDoPlanejamento& item : TEscolhaDoPlanejador::Planejadores()) planejadores.push_back(item.Valor);
    EXPECT_EQ(planejadores, NomesDosPlanejadores());
    std::vector<std::string_view> desempates;
    for (const TItemDoPlanejamento& item : TEscolhaDoPlanejador::Desempates()) desempates.push_back(item.Valor);
    EXPECT_EQ(desempates, NomesDosDesempates());
}

// While the expression typed has an error, the matches keep the last heuristic that was
// valid, and the error says so with its column.
TEST(EscolhaDoPlanejador, ExpressaoConferidaAoSerEscrita) {
    TEscolhaDoPlanejador escolha;
    EXPECT_EQ(escolha.Variante(), TVariantePlanejador{});
    escolha.EscreveExpressao("max(adx,");
    EXPECT_EQ(escolha.Heuristica(), TEscolhaDoPlanejador::Expressao);
    ASSERT_TRUE(escolha.Erro());
    EXPECT_EQ(escolha.Erro()->Coluna, 9);
    EXPECT_EQ(escolha.TextoDoErro(),
              "coluna 9: esperado um número, um nome ou '('. Enquanto houver erro, as partidas usam manhattan.");
    EXPECT_EQ(escolha.Variante(), TVariantePlanejador{});
    EXPECT_EQ(escolha.ExpressaoEscrita(), std::nullopt);

    escolha.EscreveExpressao("max(adx, ady)");
    EXPECT_FALSE(escolha.Erro());
    EXPECT_EQ(escolha.TextoDoErro(), "");
    EXPECT_EQ(NomeDaVariante(escolha.Variante()), "tempo × max(adx, ady)");

    // Typed on, the text has an error again: not the expression it was a moment ago,
    // nor the "2" it began with, but the heuristic of the list plays.
    escolha.EscreveExpressao("2");
    EXPECT_EQ(NomeDaVariante(escolha.Variante()), "tempo × 2");
    escolha.EscreveExpressao("2 * max(adx, ady) +");
    EXPECT_EQ(NomeDaVariante(escolha.Variante()), "tempo × manhattan");
    EXPECT_NE(escolha.TextoDoErro().find("as partidas usam manhattan."), std::string::npos);

    // Another heuristic from the list: the error goes, the text stays for later.
    ASSERT_TRUE(escolha.EscolheHeuristica("chebyshev"));
    EXPECT_FALSE(escolha.Erro());
    EXPECT_EQ(escolha.TextoDaExpressao(), "2 * max(adx, ady) +");
    EXPECT_EQ(NomeDaVariante(escolha.Variante()), "tempo × chebyshev");
    ASSERT_TRUE(escolha.EscolheHeuristica(TEscolhaDoPlanejador::Expressao));
    EXPECT_TRUE(escolha.Erro());
    EXPECT_EQ(NomeDaVariante(escolha.Variante()), "tempo × chebyshev");
    EXPECT_FALSE(escolha.EscolheHeuristica("euclides"));
    EXPECT_EQ(escolha.Heuristica(), TEscolhaDoPlanejador::Expressao);
}

TEST(EscolhaDoPlanejador, PlanejadorEDesempate) {
    TEscolhaDoPlanejador escolha;
    EXPECT_TRUE(escolha.EscolhePlanejador("sem-tempo"));
    EXPECT_TRUE(escolha.EscolheDesempate("livro"));
    EXPECT_FALSE(escolha.EscolhePlanejador("Tempo"));
    EXPECT_FALSE(escolha.EscolheDesempate(""));
    EXPECT_EQ(escolha.Planejador(), "sem-tempo");
    EXPECT_EQ(escolha.Desempate(), "livro");
    EXPECT_EQ(NomeDaVariante(escolha.Variante()), "sem-tempo × manhattan, desempate do livro");
    escolha.EscreveExpressao("adx");
    ASSERT_TRUE(escolha.ExpressaoEscrita());
    EXPECT_EQ(NomeDaVariante(*escolha.ExpressaoEscrita()), "sem-tempo × adx, desempate do livro");
    escolha.EscolheHeuristica("zero");
    ASSERT_TRUE(escolha.ExpressaoEscrita()) << "typed, if not chosen";
}

// What a link or a command line carries is shown in the lists and the field.
TEST(EscolhaDoPlanejador, DefineOQueVeioDeFora) {
    TVariantePlanejador trazida{TipoHeuristica::Manhattan, TipoPlanejador::SemTempo, TipoDesempate::Livro};
    ASSERT_EQ(DefineHeuristica(trazida, "max(adx, ady)"), std::nullopt);
    TEscolhaDoPlanejador escolha;
    escolha.Define(trazida);
    EXPECT_EQ(escolha.Heuristica(), TEscolhaDoPlanejador::Expressao);
    EXPECT_EQ(escolha.TextoDaExpressao(), "max(adx, ady)");
    EXPECT_EQ(escolha.Planejador(), "sem-tempo");
    EXPECT_EQ(escolha.Desempate(), "livro");
    EXPECT_EQ(escolha.Variante(), trazida);
    escolha.Define({TipoHeuristica::Zero});
    EXPECT_EQ(escolha.Heuristica(), "zero");
    EXPECT_EQ(escolha.TextoDaExpressao(), "max(adx, ady)") << "kept for when it is chosen again";
}

}  // namespace
