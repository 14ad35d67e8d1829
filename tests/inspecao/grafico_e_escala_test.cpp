// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's axis and labels, and the heat scale every heat view shares.
#include <gtest/gtest.h>

#include <vector>

#include "inspecao/escala_calor.h"
#include "inspecao/grafico_buscas.h"

using namespace tardomil;

namespace {

// Checks the numbers behind the search chart and the heat scale, with no drawing: the axis for a
// tallest bar, the bars that get a label, and the share and marks of a logarithmic scale.
TEST(GraficoDasBuscas, EixoDePassoRedondoAcimaDaBarraMaisAlta) {
    // Each axis is a step and its top, the first multiple of the step that reaches the bar: 17
    // with step 5 gives 20, and 2001 passes 2000 and needs 2500. Zero still gets an axis of height
    // 1.
    const std::pair<int32_t, TEixoDasEscolhas> casos[] = {
        {0, {1, 1}}, {1, {1, 1}}, {7, {2, 8}}, {17, {5, 20}}, {2000, {500, 2000}}, {2001, {500, 2500}},
    };
    for (const auto& [maximo, eixo] : casos) EXPECT_EQ(EixoDasEscolhas(maximo), eixo) << maximo;
}

// The gap barrasPorRotulo is counted in bars, and an escolhida of -1 means that no bar is chosen.
struct CasoDeRotulos {
    int32_t total;
    int32_t barrasPorRotulo;
    int32_t escolhida;
    std::vector<int32_t> rotuladas;
};

// The chosen bar keeps its label at either end, and its neighbours give theirs up.
TEST(GraficoDasBuscas, RotulosNuncaSeTocam) {
    // The chosen bar comes first in the result. With a gap of 3 and bar 4 chosen, 3 and 6 stand
    // too near it and drop out, while 0 and 9 stay.
    const CasoDeRotulos casos[] = {
        {5, 1, -1, {0, 1, 2, 3, 4}}, {5, 1, 2, {2, 0, 1, 3, 4}}, {10, 3, 0, {0, 3, 6, 9}},
        {10, 3, 9, {9, 0, 3, 6}},    {10, 3, 4, {4, 0, 9}},      {0, 3, -1, {}},
    };
    for (const CasoDeRotulos& caso : casos)
        EXPECT_EQ(BuscasRotuladas(caso.total, caso.barrasPorRotulo, caso.escolhida), caso.rotuladas)
            << caso.total << " " << caso.barrasPorRotulo << " " << caso.escolhida;
}

TEST(EscalaDoCalor, LogaritmicaDeUmaEscolhaAoMaximo) {
    EXPECT_DOUBLE_EQ(ParteDoCalor(1, 2000), 0);
    EXPECT_DOUBLE_EQ(ParteDoCalor(2000, 2000), 1);
    // The share is log 10 / log 100, hence one half.
    EXPECT_NEAR(ParteDoCalor(10, 100), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(ParteDoCalor(1, 1), 1) << "a single pick is the most picked cell";
    EXPECT_EQ(MarcasDaEscala(2000), (std::vector<int32_t>{1, 10, 100, 2000}));
    // A power of ten too near the maximum gives up its mark: 10 goes below 25 but stays below 30,
    // and 1000 goes below 2000.
    EXPECT_EQ(MarcasDaEscala(25), (std::vector<int32_t>{1, 25}));
    EXPECT_EQ(MarcasDaEscala(30), (std::vector<int32_t>{1, 10, 30}));
    EXPECT_EQ(MarcasDaEscala(1), (std::vector<int32_t>{1}));
}

}  // namespace
