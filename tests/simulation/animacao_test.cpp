// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/animacao.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apoio/janela_registro.h"
#include "planner/busca_a.h"
#include "simulation/carrega_cena.h"

using namespace tardomil;

namespace {

using Registro = std::vector<std::string>;

// Robot at (7, 7), ball at (9, 7), goal in column 20: the route is (7, 7), (8, 7),
// (9, 7) through the only kick position. One opponent at (3, 3) moving right.
class MostraResultadoTest : public testing::Test {
protected:
    void SetUp() override {
        CarregaCena(janela, {"1", "7 7", "9 7", "0 0", "20 5 5", "3 3 1 0"}, dados);
        dados.GeraAlvos();
        // Loading paints the scene into the same log. Clearing it last makes entry 0 the first
        // thing mostraResultado does, and the tests that use Registro.at(n) count from there.
        janela.Registro.clear();
    }

    // The search runs here, not in SetUp, so a test can first move the robot or lower LimiteBusca
    // and have the route follow from that.
    void Mostra(PassoDoRobo passo = PassoDoRobo::SegueARota) {
        busca.Busca(dados);
        Conduz(janela, ComoComando(mostraResultado(janela, TRota(busca), dados, passo)));
    }

    TJanelaRegistro janela;
    TArquivoDados dados;
    TBuscaA busca;
};

// Only (8, 7) turns lime, because the preview leaves out both ends of the route, and it is green
// again before frame 0. In frame 1 each piece clears its old cell before painting its new one, so
// the resting ball paints (9, 7) green and then white.
TEST_F(MostraResultadoTest, LigaARotaParaFrenteEMostraOsDoisQuadros) {
    janela.Caixas[Caixa::CBPlan] = true;
    Mostra();
    // Pai links run from the ball back to the start, so two steps back from (9, 7) give (7, 7).
    // The null Pai there fixes the route at three nodes.
    const TNOH& inicio = *busca.NohFinal->Pai->Pai;
    ASSERT_EQ(inicio.Pai, nullptr);
    EXPECT_EQ(inicio.Proximo, busca.NohFinal->Pai);
    EXPECT_EQ(inicio.Proximo->Proximo, busca.NohFinal);
    EXPECT_EQ(busca.NohFinal->Proximo, nullptr);
    EXPECT_EQ(janela.Registro, (Registro{"8,7 clLime", "msg Rota Mostrada em Verde Claro", "8,7 clGreen",
                                         // frame 0
                                         "3,3 clRed", "9,7 clWhite", "7,7 clBlue", "eventos", "pausa 1000",
                                         // frame 1
                                         "3,3 clGreen", "4,3 clRed", "9,7 clGreen", "9,7 clWhite", "7,7 clGreen",
                                         "8,7 clBlue", "eventos", "pausa 1000", "eventos"}));
}

// A trail option changes just the colour left in the abandoned cell: purple, silver or aqua in
// place of green. The ball rests, so its silver is covered by white at once. Without CBPlan the
// log starts directly with frame 0.
TEST_F(MostraResultadoTest, RastrosEPassoAPasso) {
    for (Caixa caixa : {Caixa::CBRastroAdversario, Caixa::CBRastroBola, Caixa::CBRastroRobo, Caixa::CBPassoAPasso})
        janela.Caixas[caixa] = true;
    janela.Controles[Controle::ScrollBarVelocidade] = 40;
    Mostra();
    EXPECT_EQ(janela.Registro,
              (Registro{"3,3 clRed", "9,7 clWhite", "7,7 clBlue", "msg Próximo Passo!", "eventos", "pausa 200",
                        "3,3 clPurple", "4,3 clRed", "9,7 clSilver", "9,7 clWhite", "7,7 clAqua", "8,7 clBlue",
                        "msg Próximo Passo!", "eventos", "pausa 200", "eventos"}));
}

TEST_F(MostraResultadoTest, OpcoesMudadasNoPrimeiroQuadroValemNoSegundo) {
    // The box is ticked while frame 0 handles its events. The robot leaves (7, 7) in frame 1, so
    // aqua there shows that the options are read again for each frame, not once at the start.
    janela.AoProcessarEventos = [&] { janela.Caixas[Caixa::CBRastroRobo] = true; };
    Mostra();
    EXPECT_EQ(janela.Cor(7, 7), clAqua);
}

TEST_F(MostraResultadoTest, RoboParadoFicaNaSuaCelula) {
    janela.Caixas[Caixa::CBPlan] = true;
    Mostra(PassoDoRobo::Parado);
    // Entries 0 to 2 are the route preview, 3 to 5 the pieces of frame 0, 6 and 7 its waits. Frame
    // 1 starts at 8, which puts the robot's clearing at 12 and its repainting at 13.
    EXPECT_EQ(janela.Registro.at(5), "7,7 clBlue");
    EXPECT_EQ(janela.Registro.at(12), "7,7 clGreen");
    EXPECT_EQ(janela.Registro.at(13), "7,7 clBlue");
    EXPECT_EQ(janela.Cor(8, 7), clGreen);
    EXPECT_EQ(busca.NohFinal->Pai->Pai->Proximo, busca.NohFinal->Pai) << "a rota é ligada do mesmo jeito";
}

TEST_F(MostraResultadoTest, RotaDeUmPassoMostraAMensagemSemPintarVerdeClaro) {
    // From (8, 7) the route is just its two ends, with no cell between them to turn lime, so the
    // message becomes entry 0.
    dados.Robo = {8, 7};
    janela.Caixas[Caixa::CBPlan] = true;
    Mostra(PassoDoRobo::Parado);
    EXPECT_EQ(janela.Registro.at(0), "msg Rota Mostrada em Verde Claro");
    EXPECT_EQ(janela.Registro.at(1), "3,3 clRed");
}

TEST_F(MostraResultadoTest, SemRotaNadaEmVerdeClaroNemMensagem) {
    // One search step is too few to reach the ball, so NohFinal stays null. The robot is then
    // cleared and repainted in its own cell, although Mostra asks it to follow the route.
    busca.LimiteBusca = 1;
    janela.Caixas[Caixa::CBPlan] = true;
    Mostra();
    ASSERT_EQ(busca.NohFinal, nullptr);
    EXPECT_EQ(janela.Registro, (Registro{"3,3 clRed", "9,7 clWhite", "7,7 clBlue", "eventos", "pausa 1000",
                                         "3,3 clGreen", "4,3 clRed", "9,7 clGreen", "9,7 clWhite", "7,7 clGreen",
                                         "7,7 clBlue", "eventos", "pausa 1000", "eventos"}));
}

// The route is a single node here, so there is no next cell to step to. The robot is painted after
// the ball and covers it in both frames.
TEST_F(MostraResultadoTest, RoboNoObjetivoEDesenhadoParado) {
    dados.Robo = {9, 7};
    Mostra();
    ASSERT_NE(busca.NohFinal, nullptr);
    EXPECT_EQ(busca.NohFinal->Pai, nullptr);
    EXPECT_EQ(janela.Registro.at(2), "9,7 clBlue");
    EXPECT_EQ(janela.Registro.at(9), "9,7 clGreen");
    EXPECT_EQ(janela.Registro.at(10), "9,7 clBlue");
}

// Opponents are drawn one at a time, each clearing its old cell and then painting its new one. The
// first paints (4, 3) red, then the second clears that cell on its way to (4, 4), so the order of
// the list decides what stays visible.
TEST_F(MostraResultadoTest, RastroDoSegundoAdversarioEscondeOPrimeiro) {
    // The first opponent moves into the cell that the second one leaves.
    dados.Adversarios.Items(0) = {3, 3, 1, 0};
    dados.Adversarios.Adiciona(std::make_unique<TAdversario>(TAdversario{4, 3, 0, 1}));
    // The count is kept apart from the list, so adding an opponent by hand needs both.
    dados.NumAdversarios = 2;
    Mostra();
    EXPECT_EQ(janela.Cor(4, 3), clGreen);
    EXPECT_EQ(janela.Cor(4, 4), clRed);
}

// The ball about to cross the goal column at (golX, ...) from (10, 7).
struct CasoExemplo {
    int32_t golX;
    TEstado cruzamento;
};

class CruzamentoExemploTest : public testing::TestWithParam<CasoExemplo> {};

TEST_P(CruzamentoExemploTest, PintaACelulaDaColunaDoGolNosDoisQuadros) {
    TJanelaRegistro janela;
    TArquivoDados dados;
    dados.Robo = {0, 14};
    dados.Bola = {10, 7, 3, -3};
    dados.GolX1 = dados.GolX2 = GetParam().golX;
    // No search has run on it, so the route is empty and the robot stays put.
    TBuscaA semRota;
    Conduz(janela, ComoComando(mostraResultado(janela, TRota(semRota), dados, PassoDoRobo::Parado)));
    const TEstado c = GetParam().cruzamento;
    // With the goal in column 12 the ball is two columns away out of Dx 3, the halfway case, and
    // the cell is two rows up: (12, 5). In column 11 it is one row up: (11, 6).
    const std::string branca = std::to_string(c.X) + "," + std::to_string(c.Y) + " clWhite";
    EXPECT_EQ(janela.Registro,
              (Registro{"10,7 clWhite", branca, "0,14 clBlue", "eventos", "pausa 1000", "10,7 clGreen", "13,4 clWhite",
                        branca, "0,14 clGreen", "0,14 clBlue", "eventos", "pausa 1000", "eventos"}));
}

INSTANTIATE_TEST_SUITE_P(Animacao, CruzamentoExemploTest,
                         testing::Values(CasoExemplo{12, {12, 5}}, CasoExemplo{11, {11, 6}}));

// The rows of the crossing cell for each Dy of a kick, relative to the ball's row.
struct LinhaDoCruzamento {
    int32_t Dy;
    int32_t metadeLonge;
    int32_t metadePerto;
};

class CruzamentoTest : public testing::TestWithParam<LinhaDoCruzamento> {};

TEST_P(CruzamentoTest, MetadeLongeSoQuandoOGolEstaAMeioCaminho) {
    const auto [Dy, longe, perto] = GetParam();
    // Columns to the goal at which the far half is used: Ceil(Dx / 2).
    const int32_t meioCaminho[] = {0, 1, 1, 2};
    for (int32_t Dx = 1; Dx <= 3; ++Dx) {
        for (int32_t k = 0; k <= Dx; ++k) {
            // The ball starts k columns before the goal, from k = 0, already on it, to k = Dx,
            // landing on it. With Dx 3 and Dy 3, k = 2 gives row 7 + 2 = 9, while k = 0, 1 and 3
            // give row 8.
            const TBola bola{20 - k, 7, Dx, Dy};
            const auto cruzamento = CelulaDeCruzamento(bola, 20, 20);
            ASSERT_TRUE(cruzamento.has_value()) << "Dx " << Dx << " k " << k;
            EXPECT_EQ(cruzamento->X, 20);
            EXPECT_EQ(cruzamento->Y, 7 + (k == meioCaminho[Dx] ? longe : perto)) << "Dx " << Dx << " k " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Animacao, CruzamentoTest,
                         testing::Values(LinhaDoCruzamento{-3, -2, -1}, LinhaDoCruzamento{-2, -1, -1},
                                         LinhaDoCruzamento{-1, -1, 0}, LinhaDoCruzamento{0, 0, 0},
                                         LinhaDoCruzamento{1, 1, 0}, LinhaDoCruzamento{2, 1, 1},
                                         LinhaDoCruzamento{3, 2, 1}));

// Both ends count: the goal column must lie from X to X + Dx. From 17 with Dx 2 the ball ends at
// 19, one short, and from 18 it lands on 20.
TEST(Cruzamento, SoQuandoOPassoAlcancaOuPassaAColunaDoGol) {
    EXPECT_FALSE(CelulaDeCruzamento(TBola{17, 7, 2, 0}, 20, 20)) << "ainda não chega";
    EXPECT_FALSE(CelulaDeCruzamento(TBola{21, 7, 2, 0}, 20, 20)) << "já passou";
    EXPECT_TRUE(CelulaDeCruzamento(TBola{18, 7, 2, 0}, 20, 20));
    const auto parada = CelulaDeCruzamento(TBola{20, 7, 0, 0}, 20, 20);
    ASSERT_TRUE(parada) << "uma bola parada na coluna do gol a alcança";
    EXPECT_EQ(parada->Y, 7);
}

}  // namespace
