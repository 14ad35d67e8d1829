// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/textos.h"

#include <gtest/gtest.h>

using namespace tardomil;

namespace {

// Checks the small text helpers: a count agrees in number with its noun, sentences start with a
// capital, and a cell reads as its coordinates.
struct CasoDeContagem {
    int64_t quantidade;
    const char* singular;
    const char* plural;
    const char* texto;
};

TEST(Textos, SingularSoParaUm) {
    // Only exactly 1 takes the singular; 0 and -1 both take the plural.
    const CasoDeContagem casos[] = {
        {0, "nó fechado", "nós fechados", "0 nós fechados"}, {1, "nó fechado", "nós fechados", "1 nó fechado"},
        {2, "nó fechado", "nós fechados", "2 nós fechados"}, {1, "vez", "vezes", "1 vez"},
        {12, "vez", "vezes", "12 vezes"},                    {1, "escolha", "escolhas", "1 escolha"},
        {-1, "passo", "passos", "-1 passos"},
    };
    for (const CasoDeContagem& caso : casos)
        EXPECT_EQ(Contagem(caso.quantidade, caso.singular, caso.plural), caso.texto);
}

TEST(Textos, FrasesComecamComMaiuscula) {
    EXPECT_EQ(Maiuscula("adversário previsto"), "Adversário previsto");
    // A first character with no capital form stays as it is, and an empty text stays empty.
    EXPECT_EQ(Maiuscula("(3, 7)"), "(3, 7)");
    EXPECT_EQ(Maiuscula(""), "");
    EXPECT_EQ(TextoDaCelula({-1, 3}), "(-1, 3)");
}

}  // namespace
