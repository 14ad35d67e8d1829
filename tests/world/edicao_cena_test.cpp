// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/edicao_cena.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "world/erro.h"

using namespace tardomil;

namespace {

using Linhas = std::vector<std::string>;

// Edits a scene through its text and checks that each change touches only the lines it must.
// TCenaEditavel finds the entity shown on a cell, and the result, which carries its kind and line,
// is passed back to move it, change its velocity or remove it. Lines count from zero: the number
// of opponents, robot, ball, goalkeeper, goal, then one line per opponent. Since a found entity
// refers to a line by its index, it has to be looked up again after a removal.
const Linhas kExemplo = {"2", "3 7", "10 7", "6 6", "20 5 5", "15 3 0 1", "15 11 0 -1"};

struct Achado {
    int32_t X, Y;
    std::optional<TipoEntidade> tipo;
    // Means something only when tipo has a value; for empty cells it is a filler that is not
    // compared.
    size_t linha;
};

TEST(TCenaEditavel, AchaOQueOCampoMostraPorCimaEmCadaCelula) {
    Linhas linhas = kExemplo;
    linhas[5] = "20 6 0 1";  // an opponent in the goal's mouth shows over it
    const TCenaEditavel cena(linhas, true);
    // The goal "20 5 5" starts at row 5 and is five cells high, so (20, 9) is its last cell and
    // (20, 10) is already outside.
    const Achado casos[] = {
        {3, 7, TipoEntidade::Robo, 1},
        {10, 7, TipoEntidade::Bola, 2},
        {6, 6, TipoEntidade::Goleiro, 3},
        {20, 9, TipoEntidade::Gol, 4},
        {20, 6, TipoEntidade::Adversario, 5},
        {15, 11, TipoEntidade::Adversario, 6},
        {20, 10, std::nullopt, 0},
        {0, 0, std::nullopt, 0},
    };
    for (const Achado& caso : casos) {
        const auto achado = cena.EntidadeEm(caso.X, caso.Y);
        ASSERT_EQ(achado.has_value(), caso.tipo.has_value()) << caso.X << "," << caso.Y;
        if (!achado) continue;
        EXPECT_EQ(achado->Tipo, *caso.tipo) << caso.X << "," << caso.Y;
        EXPECT_EQ(achado->Linha, caso.linha) << caso.X << "," << caso.Y;
    }
}

TEST(TCenaEditavel, GoleiroSoExisteForaDeZeroZeroEComACaixaMarcada) {
    // The same text shows a goalkeeper at (6, 6) when the flag is true.
    EXPECT_FALSE(TCenaEditavel(kExemplo, false).EntidadeEm(6, 6));
    Linhas semGoleiro = kExemplo;
    semGoleiro[3] = "0 0";
    EXPECT_FALSE(TCenaEditavel(semGoleiro, true).EntidadeEm(0, 0));
}

TEST(TCenaEditavel, DeslocarReescreveSoALinhaDaEntidade) {
    Linhas linhas = kExemplo;
    // The uneven blanks would be lost if the edit wrote out every line afresh, so they show that
    // the robot's line is left as it was.
    linhas[1] = "  3   7 ";
    linhas.push_back("comentário");
    TCenaEditavel cena(linhas, true);
    // The goal is grabbed by a middle cell, yet the displacement applies to its first row: 20 - 2
    // and 5 + 1, with the height 5 kept.
    cena.Desloca(*cena.EntidadeEm(20, 7), -2, 1);
    cena.Desloca(*cena.EntidadeEm(15, 3), 1, 1);
    const Linhas esperadas = {"2", "  3   7 ", "10 7", "6 6", "18 6 5", "16 4 0 1", "15 11 0 -1", "comentário"};
    EXPECT_EQ(cena.Linhas(), esperadas);
}

TEST(TCenaEditavel, AdicionarERemoverAdversarioAcertaAContagem) {
    TCenaEditavel cena(kExemplo, true);
    ASSERT_TRUE(cena.AdicionaAdversario(4, 4));
    EXPECT_EQ(cena.Linhas(), (Linhas{"3", "3 7", "10 7", "6 6", "20 5 5", "15 3 0 1", "15 11 0 -1", "4 4 0 0"}));
    cena.DefineVelocidade(*cena.EntidadeEm(4, 4), -1, 2);
    cena.RemoveAdversario(*cena.EntidadeEm(15, 3));
    EXPECT_EQ(cena.Linhas(), (Linhas{"2", "3 7", "10 7", "6 6", "20 5 5", "15 11 0 -1", "4 4 -1 2"}));
}

TEST(TCenaEditavel, TextoCurtoGanhaAsLinhasQueFaltamAntesDoNovoAdversario) {
    TCenaEditavel cena({"0", "3 7"}, true);
    ASSERT_TRUE(cena.AdicionaAdversario(9, 9));
    EXPECT_EQ(cena.Linhas(), (Linhas{"1", "3 7", "", "", "", "9 9 0 0"}));
}

TEST(TCenaEditavel, SemContagemNaLinhaUmNadaSeAchaNemSeAcrescenta) {
    TCenaEditavel cena({"", "3 7"}, true);
    // The robot's line is valid, but without a count on the first line the scene has no entities
    // at all.
    EXPECT_FALSE(cena.EntidadeEm(3, 7));
    EXPECT_FALSE(cena.AdicionaAdversario(1, 1));
}

TEST(TCenaEditavel, ValorQueNaoConverteRecusaOTexto) { EXPECT_THROW(TCenaEditavel({"1", "3 x"}, true), EErro); }

TEST(TCenaEditavel, DeslocarNaBordaDos32BitsDaAVolta) {
    TCenaEditavel cena({"0", "2147483647 7"}, true);
    // The entity is given directly by kind and line. Adding 1 to 2147483647 wraps to the lowest
    // 32-bit value.
    cena.Desloca({TipoEntidade::Robo, 1}, 1, 0);
    EXPECT_EQ(cena.Linhas()[1], "-2147483648 7");
}

}  // namespace
