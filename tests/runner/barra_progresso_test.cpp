// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/barra_progresso.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>

using namespace tardomil;

namespace {

// Checks the text of the progress line for given counts and elapsed times, and then that
// TBarraDeProgresso draws such a line and erases it when destroyed. The table calls
// LinhaDeProgresso directly with the seconds as an argument, so no case depends on a clock.
struct CasoDeProgresso {
    int64_t feitas;
    int64_t total;
    double segundos;
    std::string esperado;
};

class LinhaDeProgressoMostra : public testing::TestWithParam<CasoDeProgresso> {};

TEST_P(LinhaDeProgressoMostra, BarraContagemRitmoERestante) {
    const CasoDeProgresso& c = GetParam();
    EXPECT_EQ(LinhaDeProgresso("a.txt", c.feitas, c.total, c.segundos), c.esperado);
}

// The bar has 24 cells: 250 of 1000 fills 6. The time left is the matches left over the rate: 750
// at 250 per second is 0:03, 2 at 61 seconds each is 2:02, and 99999 at one per second is
// 27:46:39.
INSTANTIATE_TEST_SUITE_P(
    Progresso, LinhaDeProgressoMostra,
    testing::Values(
        // Before the first match ends, the rate and the time left are unknown.
        CasoDeProgresso{0, 1000, 0.0, "a.txt [------------------------] 0/1000  faltam --:--"},
        CasoDeProgresso{0, 1000, 3.0, "a.txt [------------------------] 0/1000  faltam --:--"},
        // Nor before a second has passed: the first matches' rate says nothing.
        CasoDeProgresso{9, 3000, 0.0000332, "a.txt [------------------------] 9/3000  faltam --:--"},
        CasoDeProgresso{250, 1000, 0.999, "a.txt [######------------------] 250/1000  faltam --:--"},
        CasoDeProgresso{250, 1000, 1.0, "a.txt [######------------------] 250/1000  250,0 partidas/s  faltam 0:03"},
        CasoDeProgresso{1, 3, 61.0, "a.txt [########----------------] 1/3  0,0 partidas/s  faltam 2:02"},
        CasoDeProgresso{1, 100000, 1.0, "a.txt [------------------------] 1/100000  1,0 partidas/s  faltam 27:46:39"},
        CasoDeProgresso{1000, 1000, 2.0, "a.txt [########################] 1000/1000  500,0 partidas/s  faltam 0:00"}));

TEST(Progresso, BarraDesenhaEApagaALinha) {
    std::ostringstream terminal;
    const std::atomic<int64_t> feitas = 3;
    { const TBarraDeProgresso barra(terminal, "b.txt", 4, feitas); }
    // Read after the inner block has ended, because the erasing sequence is written by the time
    // the bar's destructor returns. Three of four matches fill 3 x 24 / 4 = 18 cells.
    const std::string texto = terminal.str();
    EXPECT_NE(texto.find("b.txt [" + std::string(18, '#') + std::string(6, '-') + "] 3/4"), std::string::npos) << texto;
    // The sequence is four characters long, so finding it at size - 4 means that nothing follows
    // it.
    EXPECT_EQ(texto.rfind("\r\x1b[K"), texto.size() - 4) << "the line is erased at the end";
}

}  // namespace
