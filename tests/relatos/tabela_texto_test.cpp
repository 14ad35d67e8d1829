// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/tabela_texto.h"

#include <gtest/gtest.h>

using namespace tardomil;

namespace {

// The first column takes 17 characters from cenário_longo.txt although its á is two bytes in
// UTF-8; padding by bytes would push that row out of line.
TEST(TabelaAlinhada, PrimeiraColunaAEsquerdaAsOutrasADireitaContandoCaracteres) {
    EXPECT_EQ(TabelaAlinhada({{"arquivo", "média", "máx"}, {"a.txt", "6,0", "11"}, {"cenário_longo.txt", "10,5", "7"}}),
              "arquivo            média  máx\n"
              "a.txt                6,0   11\n"
              "cenário_longo.txt   10,5    7\n");
}

TEST(TabelaAlinhada, SemEspacosNoFimDasLinhas) {
    // Padding the empty last cell would leave blanks after arquivo.
    EXPECT_EQ(TabelaAlinhada({{"arquivo", ""}, {"a", "1"}}), "arquivo\na        1\n");
    EXPECT_EQ(TabelaAlinhada({}), "");
}

}  // namespace
