// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/edicao_cena.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "world/erro.h"

using namespace tardomil;

namespace {

using Linhas = std::vector<std::string>;

// Line order is fixed: opponent count, robot, ball, goalkeeper, goal, then one line per opponent
// with position and velocity. The goal is column, first row and size, so "20 5 5" covers rows 5 to
// 9. Tests index these lines directly, so a change here shifts their expectations.
const Linhas kExemplo = {"2", "3 7", "10 7", "6 6", "20 5 5", "15 3 0 1", "15 11 0 -1"};

struct Achado {
    int32_t X, Y;
    std::optional<TipoEntidade> tipo;
    // Index into the text's lines, counted from 0; it is not compared when no entity is expected.
    size_t linha;
};

TEST(TCenaEditavel, AchaOQueOCampoMostraPorCimaEmCadaCelula) {
    Linhas linhas = kExemplo;
    linhas[5] = "20 6 0 1";  // an opponent in the goal's mouth shows over it
    const TCenaEditavel cena(linhas, true);
    // Rows 9 and 10 in column 20 pin the end of the mouth: 5 + 5 - 1 = 9 is still goal, 10 is
    // empty field.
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
        // Both sides are known to agree on presence here, so skipping the empty cells keeps the
        // dereferences below valid.
        if (!achado) continue;
        EXPECT_EQ(achado->Tipo, *caso.tipo) << caso.X << "," << caso.Y;
        EXPECT_EQ(achado->Linha, caso.linha) << caso.X << "," << caso.Y;
    }
}

TEST(TCenaEditavel, GoleiroSoExisteForaDeZeroZeroEComACaixaMarcada) {
    EXPECT_FALSE(TCenaEditavel(kExemplo, false).EntidadeEm(6, 6));
    Linhas semGoleiro = kExemplo;
    semGoleiro[3] = "0 0";
    EXPECT_FALSE(TCenaEditavel(semGoleiro, true).EntidadeEm(0, 0));
}

TEST(TCenaEditavel, DeslocarReescreveSoALinhaDaEntidade) {
    Linhas linhas = kExemplo;
    // Irregular spacing and a trailing non-scene line show whether untouched lines come back byte
    // for byte instead of being reformatted.
    linhas[1] = "  3   7 ";
    linhas.push_back("comentário");
    TCenaEditavel cena(linhas, true);
    // Any cell of the mouth picks the whole goal: the move shifts column and first row and keeps
    // the size, so "20 5 5" becomes "18 6 5".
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
    // Removal deletes the line and lowers the count, so later opponents move up: "15 11 0 -1" goes
    // from index 6 to 5. A line index obtained before a removal may no longer fit.
    cena.RemoveAdversario(*cena.EntidadeEm(15, 3));
    EXPECT_EQ(cena.Linhas(), (Linhas{"2", "3 7", "10 7", "6 6", "20 5 5", "15 11 0 -1", "4 4 -1 2"}));
}

TEST(TCenaEditavel, TextoCurtoGanhaAsLinhasQueFaltamAntesDoNovoAdversario) {
    TCenaEditavel cena({"0", "3 7"}, true);
    ASSERT_TRUE(cena.AdicionaAdversario(9, 9));
    // Opponents start at index 5, so blank lines fill indices 2 to 4 before the new one is
    // written.
    EXPECT_EQ(cena.Linhas(), (Linhas{"1", "3 7", "", "", "", "9 9 0 0"}));
}

TEST(TCenaEditavel, SemContagemNaLinhaUmNadaSeAchaNemSeAcrescenta) {
    TCenaEditavel cena({"", "3 7"}, true);
    EXPECT_FALSE(cena.EntidadeEm(3, 7));
    EXPECT_FALSE(cena.AdicionaAdversario(1, 1));
}

TEST(TCenaEditavel, ValorQueNaoConverteRecusaOTexto) { EXPECT_THROW(TCenaEditavel({"1", "3 x"}, true), EErro); }

TEST(TCenaEditavel, DeslocarNaBordaDos32BitsDaAVolta) {
    TCenaEditavel cena({"0", "2147483647 7"}, true);
    // The entity is built by hand from type and line; the sum 2147483647 + 1 wraps to the lowest
    // 32-bit value.
    cena.Desloca({TipoEntidade::Robo, 1}, 1, 0);
    EXPECT_EQ(cena.Linhas()[1], "-2147483648 7");
}

// The goalkeeper by pointer: put, moved, taken away; "0 0" means none, so no edit
// ever writes it except the removal.
TEST(TCenaEditavel, GoleiroPostoMovidoERemovidoSemNuncaCairEmZeroZero) {
    TCenaEditavel cena(kExemplo, true);
    ASSERT_TRUE(cena.PoeGoleiro(19, 8));
    EXPECT_EQ(cena.Linhas()[3], "19 8");
    EXPECT_EQ(cena.EntidadeEm(19, 8)->Tipo, TipoEntidade::Goleiro);
    EXPECT_FALSE(cena.PoeGoleiro(0, 0));
    ASSERT_TRUE(cena.RemoveGoleiro());
    EXPECT_EQ(cena.Linhas()[3], "0 0");
    EXPECT_FALSE(cena.EntidadeEm(19, 8));

    TCenaEditavel perto(Linhas{"0", "3 7", "10 7", "1 0", "20 5 5"}, true);
    // This step would land on (0, 0) and make the goalkeeper vanish, so it is refused and the line
    // stays as it was.
    EXPECT_FALSE(perto.Desloca(*perto.EntidadeEm(1, 0), -1, 0));
    EXPECT_EQ(perto.Linhas()[3], "1 0");
    EXPECT_TRUE(perto.Desloca(*perto.EntidadeEm(1, 0), 0, 1));
    EXPECT_EQ(perto.Linhas()[3], "1 1");

    TCenaEditavel curta({"0", "3 7"}, true);
    ASSERT_TRUE(curta.PoeGoleiro(5, 5));
    // Padding stops at the goalkeeper's own line: a blank ball line is added, but no goal line.
    EXPECT_EQ(curta.Linhas(), (Linhas{"0", "3 7", "", "5 5"}));
    TCenaEditavel semContagem({"", "3 7"}, true);
    EXPECT_FALSE(semContagem.PoeGoleiro(5, 5));
    EXPECT_FALSE(semContagem.RemoveGoleiro());
}

// A drag along the mouth moves its nearer end and keeps the other; the goal's line
// is rewritten as column, first row, size.
TEST(TCenaEditavel, ArrastarNaBocaDoGolMudaOTamanho) {
    // The grabbed end goes to row ate, and the ends may cross: from rows 5 to 9, dragging 9 to 2
    // leaves rows 2 to 5, size 4. Row 7 is equally far from both ends and moves the last one. A
    // start outside the mouth, a zero or absent size, and a size beyond 32 bits are refused.
    const struct {
        const char* gol;
        int32_t de, ate;
        const char* depois;  // nullptr: refused, the line as it was
    } casos[] = {
        {"20 5 5", 9, 11, "20 5 7"},  {"20 5 5", 5, 3, "20 3 7"},   {"20 5 5", 9, 6, "20 5 2"},
        {"20 5 5", 9, 2, "20 2 4"},   {"20 5 5", 7, 8, "20 5 4"},   {"20 5 1", 5, 3, "20 3 3"},
        {"20 5 1", 5, 8, "20 5 4"},   {"20 5 1", 5, 5, "20 5 1"},   {"20 5 5", 4, 6, nullptr},
        {"20 5 0", 5, 6, nullptr},    {"20 5", 5, 6, nullptr},      {"20 -2147483648 1", -2147483648, 2147483647, nullptr},
    };
    for (const auto& caso : casos) {
        Linhas linhas = kExemplo;
        linhas[4] = caso.gol;
        TCenaEditavel cena(linhas, true);
        EXPECT_EQ(cena.EstendeGol(caso.de, caso.ate), caso.depois != nullptr) << caso.gol << " " << caso.de;
        EXPECT_EQ(cena.Linhas()[4], caso.depois ? caso.depois : caso.gol) << caso.gol << " " << caso.de;
    }
}

TEST(TCenaEditavel, ArrasteContinuoDaBocaSegueOPonteiro) {
    TCenaEditavel cena(kExemplo, true);
    // Each drag starts where the previous one ended. The last row goes 10, 11, 7 and then past the
    // first row to 3, leaving rows 3 to 5.
    for (const auto& [de, ate] : {std::pair{9, 10}, {10, 11}, {11, 7}, {7, 3}}) ASSERT_TRUE(cena.EstendeGol(de, ate));
    EXPECT_EQ(cena.Linhas()[4], "20 3 3");
}

}  // namespace
