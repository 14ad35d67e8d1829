// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/distribuicao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tardomil;

namespace {

// Checks the figures TDistribuicao gives over a set of integers: count, sum, mean, largest and
// percentiles. De notes the values one by one in the order given, so shuffled and reversed lists
// show that order has no effect. The percentile is by nearest rank, so it is a value that was
// seen.
TDistribuicao De(const std::vector<int64_t>& valores) {
    TDistribuicao d;
    for (int64_t v : valores) d.Anota(v);
    return d;
}

struct CasoDePercentil {
    std::vector<int64_t> valores;
    int32_t porCento;
    int64_t esperado;

    // GoogleTest finds this by argument lookup and uses it to describe a case, so a failure reads
    // as "p95 of" and the values.
    friend void PrintTo(const CasoDePercentil& caso, std::ostream* saida) {
        *saida << "p" << caso.porCento << " of " << testing::PrintToString(caso.valores);
    }
};

class Percentis : public testing::TestWithParam<CasoDePercentil> {};

TEST_P(Percentis, PosicaoMaisProxima) {
    EXPECT_EQ(De(GetParam().valores).Percentil(GetParam().porCento), GetParam().esperado);
}

std::vector<int64_t> DeUmA(int64_t n) {
    std::vector<int64_t> valores;
    for (int64_t v = n; v >= 1; --v) valores.push_back(v);  // given backwards: the order must not matter
    return valores;
}

// The rank counts from 1 over the sorted values. For 19 values, 0.95 x 19 = 18.05 goes up to 19;
// for 60 it is exactly 57 and must not slip to 58. Among 20 values the 95th percentile is the
// 19th, so one 2000 leaves it at 5 and two bring it to 2000.
INSTANTIATE_TEST_SUITE_P(
    Distribuicao, Percentis,
    testing::Values(CasoDePercentil{{7}, 50, 7}, CasoDePercentil{{7}, 95, 7}, CasoDePercentil{{7}, 100, 7},
                    // An even count: the lower middle value, never the average of two.
                    CasoDePercentil{{1, 2, 3, 4}, 50, 2}, CasoDePercentil{{1, 2, 3}, 50, 2},
                    CasoDePercentil{{4, 1, 3, 2}, 1, 1}, CasoDePercentil{{4, 1, 3, 2}, 100, 4},
                    // The rank is 0.95 x n rounded up, with no binary fraction in the way.
                    CasoDePercentil{DeUmA(100), 95, 95}, CasoDePercentil{DeUmA(20), 95, 19},
                    CasoDePercentil{DeUmA(60), 95, 57}, CasoDePercentil{DeUmA(19), 95, 19},
                    CasoDePercentil{DeUmA(1000), 95, 950}, CasoDePercentil{DeUmA(1000), 50, 500},
                    // Repeated values count as many times as they were seen.
                    CasoDePercentil{{30, 30, 30, 30, 30, 30, 30, 30, 30, 12}, 50, 30},
                    CasoDePercentil{{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2000}, 95, 5},
                    CasoDePercentil{{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2000, 2000}, 95, 2000},
                    CasoDePercentil{{-3, 0, 8}, 50, 0}));

TEST(Distribuicao, MediaSomaMaximoEQuantos) {
    const TDistribuicao d = De({6, 6, 7, 11, 0});
    EXPECT_EQ(d.Quantos(), 5);
    EXPECT_EQ(d.Soma(), 30);
    // The zero adds nothing to the sum but counts as a value: 30 / 5 = 6, not 30 / 4.
    EXPECT_DOUBLE_EQ(d.Media().value(), 6.0);
    EXPECT_EQ(d.Maximo(), 11);
}

// With no values, count and sum are true zeros, while the mean, the largest and the percentiles
// have no value at all.
TEST(Distribuicao, VaziaNaoTemMediaNemMaximoNemPercentil) {
    const TDistribuicao d;
    EXPECT_EQ(d.Quantos(), 0);
    EXPECT_EQ(d.Soma(), 0);
    EXPECT_FALSE(d.Media());
    EXPECT_FALSE(d.Maximo());
    EXPECT_FALSE(d.Percentil(50));
    EXPECT_FALSE(d.Percentil(100));
}

}  // namespace
