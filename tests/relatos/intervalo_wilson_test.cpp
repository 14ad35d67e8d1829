// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/intervalo_wilson.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tardomil;

namespace {

// Reference ends found as the roots of (p - x/n)^2 = z^2 p (1 - p) / n, a form of
// the interval written independently of the one under test.
struct CasoDeWilson {
    int64_t sucessos;
    int64_t tentativas;
    double inferior;
    double superior;

    friend void PrintTo(const CasoDeWilson& caso, std::ostream* saida) {
        *saida << caso.sucessos << " of " << caso.tentativas;
    }
};

class IntervaloDeWilsonA95 : public testing::TestWithParam<CasoDeWilson> {};

TEST_P(IntervaloDeWilsonA95, BateComAsRaizes) {
    const TIntervalo i = IntervaloDeWilson(GetParam().sucessos, GetParam().tentativas);
    EXPECT_NEAR(i.Inferior, GetParam().inferior, 1e-9);
    EXPECT_NEAR(i.Superior, GetParam().superior, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Estatistica, IntervaloDeWilsonA95,
                         testing::Values(
                             // None or all succeeded: the interval still has a width, and stays in 0..1.
                             CasoDeWilson{0, 10, 0.0, 0.2775327999}, CasoDeWilson{10, 10, 0.7224672001, 1.0},
                             CasoDeWilson{0, 1, 0.0, 0.7934506856}, CasoDeWilson{1, 1, 0.2065493144, 1.0},
                             // Symmetric around one half.
                             CasoDeWilson{5, 10, 0.2365930905, 0.7634069095},
                             CasoDeWilson{50, 100, 0.4038315304, 0.5961684696},
                             // Rare and common outcomes over a thousand matches: lopsided about x/n.
                             CasoDeWilson{3, 1000, 0.0010207839, 0.0087830141},
                             CasoDeWilson{997, 1000, 0.9912169859, 0.9989792161},
                             CasoDeWilson{412, 1000, 0.3818873113, 0.4427861982}));

TEST(Estatistica, SemTentativasNadaSeSabe) {
    const TIntervalo i = IntervaloDeWilson(0, 0);
    EXPECT_EQ(i.Inferior, 0.0);
    EXPECT_EQ(i.Superior, 1.0);
}

TEST(Estatistica, OutroZMudaALargura) {
    // With z = 1, (p - 1/2)^2 = p (1 - p) / 10 has the roots 1/2 -+ sqrt(11) / 22.
    const TIntervalo i = IntervaloDeWilson(5, 10, 1.0);
    EXPECT_NEAR(i.Inferior, 0.5 - std::sqrt(11.0) / 22.0, 1e-12);
    EXPECT_NEAR(i.Superior, 0.5 + std::sqrt(11.0) / 22.0, 1e-12);
}

}  // namespace
