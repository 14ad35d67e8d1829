// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/adversarios.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "memoria/janela_memoria.h"
#include "simulation/gerador_aleatorio.h"

using namespace tardomil;

namespace {

// With n = 3 x 2^30, 32 random bits scaled to n would give every third result
// twice the chance of the others; the redraw makes them all equally likely.
TEST(GeradorAleatorio, SorteioExatamenteUniformeMesmoComNGrande) {
    TGeradorAleatorio gerador;
    gerador.Semeia(7);
    const uint32_t n = 3u << 30;
    std::array<int, 3> porResto{};
    for (int i = 0; i < 30000; ++i) {
        const uint32_t valor = gerador.Sorteia(n);
        ASSERT_LT(valor, n);
        ++porResto[valor % 3];
    }
    for (int contagem : porResto) EXPECT_NEAR(contagem, 10000, 400) << testing::PrintToString(porResto);
}

TEST(GeradorAleatorio, SorteiosCobremOIntervaloInteiro) {
    TGeradorAleatorio gerador;
    gerador.Semeia(12345);
    std::set<uint32_t> vistos;
    // With 300 draws over three values, each value has ample chance to come up, and the fixed seed
    // makes the outcome the same on every run.
    for (int i = 0; i < 300; ++i) {
        const uint32_t valor = gerador.Sorteia(3);
        ASSERT_LT(valor, 3u);
        vistos.insert(valor);
    }
    EXPECT_EQ(vistos.size(), 3u);
}

class AdversariosTest : public testing::Test {
protected:
    // Stores a copy on the heap and returns a reference to it, so a test can watch the opponent
    // after Move. The count goes up together with the list, because the movement trusts
    // NumAdversarios and fails on an index the list does not have.
    TAdversario& Adiciona(TAdversario adversario) {
        ++dados.NumAdversarios;
        return dados.Adversarios.Adiciona(std::make_unique<TAdversario>(adversario));
    }
    void Marca(Caixa caixa) { janela.Caixas[caixa] = true; }
    // Drives one whole movement phase to its end, with the boxes ticked so far. alvo matters only
    // to the tests that tick CBAtaque alone.
    void Move() { Conduz(janela, ComoComando(MoveAdversarios(janela, dados, alvo))); }

    TJanelaMemoria janela;
    TArquivoDados dados;
    TEstado alvo{0, 0};
};

void EsperaAdversario(const TAdversario& o, TAdversario esperado) {
    EXPECT_EQ(o.X, esperado.X);
    EXPECT_EQ(o.Y, esperado.Y);
    EXPECT_EQ(o.Dx, esperado.Dx);
    EXPECT_EQ(o.Dy, esperado.Dy);
}

TEST_F(AdversariosTest, MovimentoUniformeMantemAVelocidadeConfigurada) {
    // Two moves by (3, -2) lead from (23, 3) to (29, -1). The velocity stays as it was, and row -1
    // shows that nothing holds an opponent inside the field here.
    TAdversario& o = Adiciona({23, 3, 3, -2});
    Move();
    Move();
    EsperaAdversario(o, {29, -1, 3, -2});
    EXPECT_EQ(janela.Relogio, 2u) << "cada fase semeia o gerador uma vez";
}

TEST_F(AdversariosTest, AleatorioSorteiaDxContinuandoEDyDepoisDeSemear) {
    TAdversario& o0 = Adiciona({5, 5, 2, 0});
    TAdversario& o1 = Adiciona({9, 9, 0, 0});
    Marca(Caixa::CBAdversario);
    Marca(Caixa::CBProtetor);
    Marca(Caixa::CBAtaque);
    janela.Relogio = 998;
    Move();
    // The phase seeds 998; each opponent's Dy follows a seed of its own (999, 1000),
    // and opponent 1's Dx continues after opponent 0's Dy.
    TGeradorAleatorio referencia;
    referencia.Semeia(998);
    const int32_t dx0 = SorteiaPasso(referencia, 3);
    referencia.Semeia(999);
    const int32_t dy0 = SorteiaPasso(referencia, 3);
    const int32_t dx1 = SorteiaPasso(referencia, 3);
    referencia.Semeia(1000);
    const int32_t dy1 = SorteiaPasso(referencia, 3);
    EsperaAdversario(o0, {7, 5, dx0, dy0});
    EsperaAdversario(o1, {9, 9, dx1, dy1});
    EXPECT_EQ(janela.Relogio, 1001u);
    EXPECT_EQ(janela.TotalDormidoMs, 80u);
}

TEST_F(AdversariosTest, ProtetorMiraABolaDuasCasasAFrente) {
    dados.Bola.X = 10;
    dados.Bola.Y = 5;
    TAdversario& longe = Adiciona({5, 5, 1, 0});
    TAdversario& jaNaColuna = Adiciona({7, 9, 1, -1});
    Marca(Caixa::CBProtetor);
    // Attack is ticked too, but its target (0, 0) would pull both opponents up and left; the
    // velocities below follow the ball.
    Marca(Caixa::CBAtaque);
    Move();
    EsperaAdversario(longe, {6, 5, 1, 0});
    // Column 8 + 2 x 1 is the ball's column; row 8 - 2 x 1 is still below the ball's.
    EsperaAdversario(jaNaColuna, {8, 8, 0, -1});
    EXPECT_EQ(janela.TotalDormidoMs, 0u);
}

TEST_F(AdversariosTest, ProtetorSeguinteParaQuandoIriaAMesmaCelulaDoAnterior) {
    dados.Bola.X = dados.Bola.Y = 10;
    TAdversario& primeiro = Adiciona({4, 4, 1, 1});
    // It lands on (6, 5). Column 6 + 2 x 2 is the ball's column, so Dx becomes 0, while row 5 + 2
    // x 0 is short of row 10, so Dy becomes 1.
    TAdversario& segundo = Adiciona({4, 5, 2, 0});
    Marca(Caixa::CBProtetor);
    Move();
    EsperaAdversario(primeiro, {5, 5, 1, 1});
    // It would have gone (0, 1) onto (6, 6), the first one's next cell.
    EsperaAdversario(segundo, {6, 5, 0, 0});
}

TEST_F(AdversariosTest, ProtetorParadoNaCelulaSeguinteDoAnteriorFicaParado) {
    dados.Bola.X = dados.Bola.Y = 10;
    Adiciona({4, 4, 1, 1});
    // Lands on (6, 6), the first one's next cell, with the ball two steps ahead.
    TAdversario& segundo = Adiciona({4, 4, 2, 2});
    Marca(Caixa::CBProtetor);
    Move();
    EsperaAdversario(segundo, {6, 6, 0, 0});
}

TEST_F(AdversariosTest, AtaqueMiraOAlvoESeparaOParComOIndiceMenor) {
    alvo = {6, 3};
    TAdversario& o0 = Adiciona({5, 5, 0, 0});
    TAdversario& o1 = Adiciona({7, 5, 0, 0});
    Marca(Caixa::CBAtaque);
    Move();
    // Both aim at (6, 4) next; the pair (0, 1) redraws opponent 0 once: a redraw
    // never has a positive component, so (6, 4) is out of its reach.
    EsperaAdversario(o1, {7, 5, -1, -1});
    EXPECT_LE(o0.Dx, 0);
    EXPECT_LE(o0.Dy, 0);
    EXPECT_EQ(janela.Relogio, 3u) << "the phase's seed and the two of one redraw";
}

TEST_F(AdversariosTest, SeparacaoDoAtaqueSempreTermina) {
    Marca(Caixa::CBAtaque);
    for (uint32_t inicio = 0; inicio < 64; ++inicio) {
        // A fresh scene for each start, since the phase changes the velocities; only the window is
        // shared, and its clock is set anew below.
        TArquivoDados cena;
        // Three opponents standing on one cell and aiming at it: every pass clashes.
        for (int i = 0; i < 3; ++i) {
            cena.Adversarios.Adiciona(std::make_unique<TAdversario>(TAdversario{8, 8, 0, 0}));
            ++cena.NumAdversarios;
        }
        janela.Relogio = inicio * 1000;
        Conduz(janela, ComoComando(MoveAdversarios(janela, cena, TEstado{8, 8})));
        // The phase's own seed accounts for the one added here. Any reading beyond it comes from a
        // redraw.
        EXPECT_GT(janela.Relogio, inicio * 1000 + 1) << "houve sorteios de separação";
        for (int32_t i = 0; i < 3; ++i) {
            const TAdversario& o = cena.Adversarios.Items(i);
            // Aiming at their own cell gives (0, 0), and a redraw gives only -1 or 0, so no
            // component can leave that range.
            EXPECT_TRUE(o.Dx >= -1 && o.Dx <= 0 && o.Dy >= -1 && o.Dy <= 0) << "relógio " << inicio * 1000;
        }
        // The last pair checked is (2, 1): it leaves them apart.
        const TAdversario& o1 = cena.Adversarios.Items(1);
        const TAdversario& o2 = cena.Adversarios.Items(2);
        EXPECT_FALSE(o1.X + o1.Dx == o2.X + o2.Dx && o1.Y + o1.Dy == o2.Y + o2.Dy);
    }
}

TEST_F(AdversariosTest, MenosAdversariosQueODeclaradoEErroDeIndice) {
    TAdversario& o = Adiciona({5, 5, 1, 0});
    // The list holds one opponent but three are declared, so index 1 is the first one missing and
    // the one named in the error.
    dados.NumAdversarios = 3;
    EXPECT_THROW(
        {
            try {
                Move();
            } catch (const EErro& erro) {
                // The text is checked here and the error thrown again, because EXPECT_THROW has to
                // see it to check the type.
                EXPECT_STREQ(erro.what(), "List index out of bounds (1)");
                throw;
            }
        },
        EErro);
    EXPECT_EQ(o.X, 6) << "os lidos já avançaram";
}

TEST_F(AdversariosTest, AvancaAdversariosNaoMudaAVelocidade) {
    TAdversario& o = Adiciona({5, 5, -1, 2});
    // Ticked to show that it has no effect: AvancaAdversarios gets only the scene, so it draws
    // nothing and the clock stays at 0.
    Marca(Caixa::CBAdversario);
    AvancaAdversarios(dados);
    EsperaAdversario(o, {4, 7, -1, 2});
    EXPECT_EQ(janela.Relogio, 0u);
}

}  // namespace
