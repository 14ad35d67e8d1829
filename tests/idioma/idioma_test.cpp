// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioma/idioma.h"

#include <gtest/gtest.h>

#include "idioma/catalogo.h"
#include "idioma/formata.h"

namespace tardomil {
namespace {

// Checks the text lookup, the reading of language names, the choice from the environment and the
// filling of numbered markers. The current language is state shared by the whole process:
// DefineIdioma sets it, and Tr and SeparadorDecimal answer by it. The fixture puts Portuguese back
// after each test, so a test that switches to English leaves nothing behind for the next one.
class IdiomaTest : public ::testing::Test {
protected:
    void TearDown() override { DefineIdioma(TIdioma::Portugues); }
};

TEST_F(IdiomaTest, TraduzSoEmInglesEDevolveAFonteQueOCatalogoNaoTem) {
    EXPECT_EQ(Tr("Idioma"), "Idioma");
    DefineIdioma(TIdioma::Ingles);
    EXPECT_EQ(Tr("Idioma"), "Language");
    EXPECT_EQ(Tr("texto que ninguém traduziu"), "texto que ninguém traduziu");
    EXPECT_EQ(SeparadorDecimal(), '.');
}

TEST_F(IdiomaTest, OCatalogoEstaOrdenadoSemRepetirFontes) {
    // A strict comparison of neighbours proves order and uniqueness together, as equal sources
    // would fail it too. It starts at 1 so that i - 1 exists.
    for (std::size_t i = 1; i < kTamanhoCatalogoIngles; ++i)
        EXPECT_LT(kCatalogoIngles[i - 1].Fonte, kCatalogoIngles[i].Fonte) << kCatalogoIngles[i].Fonte;
    DefineIdioma(TIdioma::Ingles);
    for (std::size_t i = 0; i < kTamanhoCatalogoIngles; ++i)
        EXPECT_EQ(Tr(kCatalogoIngles[i].Fonte), kCatalogoIngles[i].Ingles);
}

TEST_F(IdiomaTest, NomesDeIdiomaDeLinksOpcoesENavegadores) {
    struct Caso {
        const char* Nome;
        std::optional<TIdioma> Esperado;
    };
    // Region, encoding and modifier don't count, but the language code must match whole: "eng"
    // gives no language although it begins with "en".
    for (const Caso& c : {Caso{"pt", TIdioma::Portugues}, Caso{"pt_BR.UTF-8", TIdioma::Portugues},
                          Caso{"en", TIdioma::Ingles}, Caso{"en-GB", TIdioma::Ingles},
                          Caso{"en_US.UTF-8@euro", TIdioma::Ingles}, Caso{"eng", std::nullopt},
                          Caso{"de_DE", std::nullopt}, Caso{"", std::nullopt}, Caso{"C.UTF-8", std::nullopt}})
        EXPECT_EQ(LeIdioma(c.Nome), c.Esperado) << c.Nome;
}

TEST_F(IdiomaTest, OAmbienteSegueLanguageDepoisLang) {
    EXPECT_EQ(IdiomaDoAmbiente(nullptr, nullptr), TIdioma::Portugues);
    EXPECT_EQ(IdiomaDoAmbiente(nullptr, "en_US.UTF-8"), TIdioma::Ingles);
    // The list is tried in order: "de" is unknown, so "en_GB" wins, ahead of both "pt" and the
    // second argument.
    EXPECT_EQ(IdiomaDoAmbiente("de:en_GB:pt", "pt_BR.UTF-8"), TIdioma::Ingles);
    EXPECT_EQ(IdiomaDoAmbiente("de:fr", "en_US.UTF-8"), TIdioma::Ingles);
    EXPECT_EQ(IdiomaDoAmbiente("pt", "en_US.UTF-8"), TIdioma::Portugues);
    EXPECT_EQ(IdiomaDoAmbiente("", "C.UTF-8"), TIdioma::Portugues);
}

TEST_F(IdiomaTest, FormataPoeOsValoresOndeCadaIdiomaOsQuer) {
    EXPECT_EQ(Formata("Rota de %1 passos em %2 escolhas", 9, 31), "Rota de 9 passos em 31 escolhas");
    EXPECT_EQ(Formata("%2 picks for a route of %1 steps", 9, 31), "31 picks for a route of 9 steps");
    // A doubled percent sign is no escape here, and both signs stay in the result.
    EXPECT_EQ(Formata("%1%% de %2", std::string("50"), "7"), "50%% de 7");
    // A marker past the values given stays as written, never reading beyond them.
    EXPECT_EQ(Formata("%1 e %3", -4), "-4 e %3");
}

}  // namespace
}  // namespace tardomil
