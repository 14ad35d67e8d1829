// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "simulation/carrega_cena.h"
#include "world/erro.h"

using namespace tardomil;

namespace {

// Line order is fixed: opponent count, robot, ball, goalkeeper, goal as column, first row and
// size, then one line per opponent with its cell and velocity.
const std::vector<std::string> kExemplo = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};

// The window outlives each load while the record does not, so state such as GoleiroAtivo carries
// over from one Le to the next.
struct Leitura {
    TJanelaMemoria janela;
    TArquivoDados dados;

    // Every load gets a fresh record, as each command makes its own.
    void Le(const std::vector<std::string>& linhas) {
        dados = TArquivoDados();
        CarregaCena(janela, linhas, dados);
    }

    int ContaCor(TColor cor) const {
        int n = 0;
        for (int32_t x = 0; x < TJanela::Colunas; ++x)
            for (int32_t y = 0; y < TJanela::Linhas; ++y) n += janela.Cor(x, y) == cor;
        return n;
    }
};

TEST(CarregaCena, ExemploComDoisAdversariosPreencheEPinta) {
    Leitura l;
    // Set beforehand, so that finding it false afterwards proves the load switched it off.
    l.janela.GoleiroAtivo = true;
    l.Le(kExemplo);
    const TArquivoDados& d = l.dados;
    EXPECT_EQ(d.NumAdversarios, 2);
    EXPECT_EQ(d.Robo.X, 3);
    EXPECT_EQ(d.Robo.Y, 7);
    EXPECT_EQ(d.Bola.X, 10);
    // The objective is taken from the ball's cell; no line of the text gives it.
    EXPECT_EQ(d.Objetivo.X, 10);
    EXPECT_EQ(d.Objetivo.Y, 7);
    EXPECT_EQ(d.GolX1, 20);
    EXPECT_EQ(d.GolX2, 20);
    EXPECT_EQ(d.GolY1, 5);
    // Last row of the goal: 5 + 5 - 1 = 9.
    EXPECT_EQ(d.GolY2, 9);
    ASSERT_EQ(d.Adversarios.Count(), 2);
    EXPECT_EQ(d.Adversarios.Items(1).Y, 11);
    EXPECT_EQ(d.Adversarios.Items(1).Dy, -1);
    EXPECT_FALSE(l.janela.GoleiroAtivo) << "goleiro em (0, 0) quer dizer que nao ha goleiro";

    EXPECT_EQ(l.janela.Cor(3, 7), clBlue);
    EXPECT_EQ(l.janela.Cor(10, 7), clWhite);
    EXPECT_EQ(l.janela.Cor(0, 0), clGreen);
    EXPECT_EQ(l.ContaCor(clBlack), 5);
    EXPECT_EQ(l.janela.Cor(15, 3), clRed);
    EXPECT_EQ(l.janela.Cor(15, 11), clRed);
    // The field has 25 x 15 = 375 cells, and nine are taken: robot, ball, five of the goal and two
    // opponents.
    EXPECT_EQ(l.ContaCor(clGreen), 375 - 9);
}

TEST(CarregaCena, LimpaOCampoAntesDeLer) {
    Leitura l;
    l.janela.PintaCelula(1, 1, clLime);
    l.Le({});
    EXPECT_EQ(l.ContaCor(clGreen), 375);
}

// Later lines paint over earlier ones. Each load drops the last line of the one before and so
// uncovers the colour beneath: opponent, goal, goalkeeper, ball.
TEST(CarregaCena, PinturaSobrepostaSegueAOrdemDasLinhas) {
    Leitura l;
    l.Le({"1", "5 5", "5 5", "5 5", "5 5 1", "5 5 0 0"});
    EXPECT_EQ(l.janela.Cor(5, 5), clRed);
    l.Le({"0", "5 5", "5 5", "5 5", "5 5 1"});
    EXPECT_EQ(l.janela.Cor(5, 5), clBlack);
    l.Le({"0", "5 5", "5 5", "5 5"});
    EXPECT_EQ(l.janela.Cor(5, 5), clMaroon);
    l.Le({"0", "5 5", "5 5"});
    EXPECT_EQ(l.janela.Cor(5, 5), clWhite);
}

TEST(CarregaCena, GoleiroDependeDaCaixaEDoZeroZero) {
    Leitura l;
    // Row 0 alone does not mean "no goalkeeper"; both numbers must be zero for that.
    l.Le({"0", "1 1", "10 7", "5 0", "20 5 5"});
    EXPECT_TRUE(l.janela.GoleiroAtivo);
    EXPECT_EQ(l.janela.Cor(5, 0), clMaroon);

    l.janela.Caixas[Caixa::CBGoleiro] = false;
    l.Le({"0", "1 1", "10 7", "5 0", "20 5 5"});
    EXPECT_FALSE(l.janela.GoleiroAtivo);
    EXPECT_EQ(l.janela.Cor(5, 0), clGreen);

    // a skipped goalkeeper line keeps what the previous load set
    l.janela.GoleiroAtivo = true;
    // A lone "5" is one number where two are needed. The box is still unticked here, so
    // GoleiroAtivo staying true shows that the line was skipped before the box had any effect.
    l.Le({"0", "1 1", "10 7", "5", "20 5 5"});
    EXPECT_TRUE(l.janela.GoleiroAtivo);
    EXPECT_EQ(l.dados.Goleiro.X, 0);
}

struct CasoLinhaPulada {
    std::vector<std::string> linhas;
    // numAdversarios is the count the first line declares, lidos how many opponents were really
    // stored; a skipped line makes them differ.
    int32_t roboX, roboY, numAdversarios, lidos;
};

class LinhaPuladaTest : public testing::TestWithParam<CasoLinhaPulada> {};

TEST_P(LinhaPuladaTest, ContagemErradaPulaALinhaSemErro) {
    const CasoLinhaPulada& c = GetParam();
    Leitura l;
    l.Le(c.linhas);
    EXPECT_EQ(l.dados.Robo.X, c.roboX);
    EXPECT_EQ(l.dados.Robo.Y, c.roboY);
    EXPECT_EQ(l.dados.NumAdversarios, c.numAdversarios);
    EXPECT_EQ(l.dados.Adversarios.Count(), c.lidos);
}

// A malformed opponent line still uses up its place in the declared count: with "+2", "1 1 0" is
// skipped, "2 2 0 0" is stored and "3 3 0 0" is never reached, which leaves one. A negative count
// is stored as it is and reads no opponents.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaPuladaTest,
    testing::Values(
        // two numbers in quotation marks are one token
        CasoLinhaPulada{{"0", "\"3 7\"", "10 7"}, 0, 0, 0, 0},
        // a tab joins two numbers into one token
        CasoLinhaPulada{{"0", "3\t7", "10 7"}, 0, 0, 0, 0},
        CasoLinhaPulada{{" 2 ", "3 7", "10 7", "0 0", "20 5 5"}, 3, 7, 2, 0},
        CasoLinhaPulada{{"+2", "3 7", "10 7", "0 0", "20 5 5", "1 1 0", "2 2 0 0", "3 3 0 0"}, 3, 7, 2, 1},
        CasoLinhaPulada{{"2", "3 7", "10 7", "0 0", "20 5 5", "1 1 0 0 0", "2 2 0 0"}, 3, 7, 2, 1},
        CasoLinhaPulada{{"0", "3 7", "10 7", "0 0", "20 5 5", "1 1 0 0"}, 3, 7, 0, 0},
        CasoLinhaPulada{{"-3", "3 7", "10 7", "0 0", "20 5 5", "1 1 0 0"}, 3, 7, -3, 0},
        // an empty first line stops the reading
        CasoLinhaPulada{{"", "3 7", "10 7"}, 0, 0, 0, 0}, CasoLinhaPulada{{"1 2", "3 7", "10 7"}, 0, 0, 0, 0},
        // a huge declared count reads the lines that exist and no more
        CasoLinhaPulada{{"2147483647", "3 7", "10 7", "0 0", "20 5 5", "1 1 0 0"}, 3, 7, INT_MAX, 1}));

TEST(CarregaCena, TamanhoDeGolZeroOuNegativoNaoPintaGol) {
    Leitura l;
    // Size 0 gives a last row of 5 + 0 - 1 = 4, above the first, so the range is empty.
    l.Le({"0", "3 7", "10 7", "0 0", "20 5 0"});
    EXPECT_EQ(l.ContaCor(clBlack), 0);
    EXPECT_LT(l.dados.GolY2, l.dados.GolY1);
}

TEST(CarregaCena, GolGiganteSoPintaAsLinhasDoCampo) {
    Leitura l;
    // The last row is -2147483648 + 0 - 1, which is expected to wrap to INT_MAX. Plain signed
    // arithmetic does not promise that in C++. The range then spans the whole column, and painting
    // has to stay within its 15 rows.
    l.Le({"0", "3 7", "10 7", "0 0", "20 -2147483648 0"});
    EXPECT_EQ(l.dados.GolY2, INT_MAX);
    EXPECT_EQ(l.ContaCor(clBlack), 15);
}

// Each piece lies just outside columns 0 to 24 or rows 0 to 14, or well beyond. Nothing is
// painted, but the record keeps the numbers unclipped.
TEST(CarregaCena, EntidadesForaDoCampoGuardamAsCoordenadas) {
    Leitura l;
    l.Le({"1", "-1 3", "25 7", "3 -1", "30 0 5", "0 15 1 1"});
    EXPECT_EQ(l.dados.Robo.X, -1);
    EXPECT_EQ(l.dados.Bola.X, 25);
    EXPECT_EQ(l.dados.Adversarios.Items(0).Y, 15);
    EXPECT_EQ(l.ContaCor(clGreen), 375);
}

// A failed load is not rolled back. The robot's line is complete and painted, the ball has its X
// but no paint, and the goal's line is never reached.
TEST(CarregaCena, ErroDeConversaoParaNoTokenEGuardaOQueJaFoiPintado) {
    Leitura l;
    try {
        l.Le({"1", "3 7", "10 x7q", "0 0", "20 5 5"});
        FAIL();
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "'x7q' is not a valid integer value");
    }
    EXPECT_EQ(l.janela.Cor(3, 7), clBlue);
    EXPECT_EQ(l.dados.Bola.X, 10) << "cada campo e escrito assim que seu token converte";
    EXPECT_EQ(l.janela.Cor(10, 7), clGreen);
    EXPECT_EQ(l.dados.GolX1, 0);
}

TEST(CarregaCena, TextoDeVariosMegabytesLeLinhaALinha) {
    // 200000 opponent lines, one in three malformed, behind a line of a million spaces.
    std::vector<std::string> linhas = {"2147483647", std::string(1000000, ' ') + "3 7", "10 7", "0 0", "20 5 5"};
    // Of the indices 0 to 199999, 66666 leave remainder 2 and get three numbers instead of four,
    // so 133334 opponents are stored. Cell (30, 30) is off the field.
    for (int i = 0; i < 200000; ++i) linhas.push_back(i % 3 == 2 ? "1 2 3" : "30 30 1 -1");
    Leitura l;
    l.Le(linhas);
    EXPECT_EQ(l.dados.Robo.X, 3);
    EXPECT_EQ(l.dados.Adversarios.Count(), 133334);
}

// A tab does not separate tokens, so "2\t3" is one token that fails to convert. "1 2", with a
// space, is two tokens and just stops the reading without an error.
TEST(CarregaCena, TabNaPrimeiraLinhaEhErroDeConversao) {
    Leitura l;
    EXPECT_THROW(l.Le({"2\t3"}), EErro);
}

}  // namespace
