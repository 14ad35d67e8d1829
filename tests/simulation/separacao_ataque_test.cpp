// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "memoria/janela_memoria.h"
#include "simulation/adversarios.h"
#include "simulation/gerador_aleatorio.h"
#include "world/aritmetica32.h"

using namespace tardomil;

namespace {

// Compares MoveAdversarios in attack mode with FaseDeAtaqueLiteral, a slow reference that spells
// out the same rules. Two Multidao built from equal random states go through several phases side
// by side, and after each phase their clocks and opponents must match exactly. The clock takes
// part because it seeds the generator and moves on when read, so an additional or missing draw
// changes what follows. The remaining tests cover a large crowd without clashes and a declared
// count larger than the list.
bool MesmaSeguinte(const TAdversario& a, const TAdversario& b) {
    return a.X + a.Dx == b.X + b.Dx && a.Y + a.Dy == b.Y + b.Dy;
}

// The attack phase as plain nested loops over every ordered pair after each
// attacker's update: the behaviour the indexed separation must reproduce.
void FaseDeAtaqueLiteral(TJanelaMemoria& janela, TArquivoDados& dados, const TEstado& alvo) {
    TGeradorAleatorio gerador;
    gerador.Semeia(janela.RelogioMs());
    for (int32_t i = 0; i < dados.NumAdversarios; ++i) {
        TAdversario& o = dados.Adversarios.Items(i);
        // The move uses the velocity chosen in the previous phase, and only then is a new one
        // worked out.
        o.X += o.Dx;
        o.Y += o.Dy;
        // The right side still reads the old velocity, which looks two moves ahead. At X = 3 with
        // Dx = 1 and the target at 5, the sign of 5 - (3 + 2) is 0, so the attacker stops pushing
        // along X.
        o.Dx = Sinal(alvo.X - (o.X + 2 * o.Dx));
        o.Dy = Sinal(alvo.Y - (o.Y + 2 * o.Dy));
        // This scan belongs inside the loop over i: it compares attackers already updated with
        // others that still have their old place and velocity. Running it once after the loop
        // would give other draws.
        for (int32_t a = 0; a < dados.NumAdversarios; ++a)
            for (int32_t b = 0; b < dados.NumAdversarios; ++b) {
                // An attacker has the same next cell as itself, so without this the loop below
                // would end only on a stop.
                if (b == a) continue;
                TAdversario& A = dados.Adversarios.Items(a);
                // Only A, the first of the pair, is redrawn, so the order in which pairs are
                // visited is part of the result.
                while (!janela.FimDeJogo && MesmaSeguinte(A, dados.Adversarios.Items(b))) {
                    // The generator is seeded anew before each draw, and Dy is drawn before Dx.
                    // Swapping them would hand each axis the other's value.
                    gerador.Semeia(janela.RelogioMs());
                    A.Dy = static_cast<int32_t>(gerador.Sorteia(2)) - 1;
                    gerador.Semeia(janela.RelogioMs());
                    A.Dx = static_cast<int32_t>(gerador.Sorteia(2)) - 1;
                }
            }
    }
}

struct Multidao {
    TJanelaMemoria janela;
    TArquivoDados dados;

    Multidao(std::mt19937& sorte, int32_t quantos, int32_t lado) {
        janela.Caixas[Caixa::CBAtaque] = true;
        janela.Relogio = static_cast<uint32_t>(sorte());
        std::uniform_int_distribution<int32_t> celula(0, lado - 1), passo(-1, 1);
        dados.NumAdversarios = quantos;
        // Values in a braced list are evaluated from left to right, so column, row and velocity
        // come from sorte in the same order in both crowds.
        for (int32_t i = 0; i < quantos; ++i)
            dados.Adversarios.Adiciona(
                std::make_unique<TAdversario>(TAdversario{celula(sorte), celula(sorte), passo(sorte), passo(sorte)}));
    }
};

TEST(SeparacaoDoAtaque, MesmasVelocidadesESorteiosQueOsLacosCompletos) {
    std::mt19937 sorte(4242);
    for (int caso = 0; caso < 300; ++caso) {
        // Sizes run from 2 to 41 and sides from 2 to 6. Case 35, for instance, puts 37 attackers
        // on a 2 by 2 square, where clashes cannot be avoided.
        const int32_t quantos = 2 + caso % 40;
        const int32_t lado = 2 + caso % 5;
        // Copied before the first crowd draws from sorte, so that both crowds come out equal. The
        // original then goes on and gives the next case other values.
        std::mt19937 copia = sorte;
        Multidao indexada(sorte, quantos, lado);
        Multidao literal(copia, quantos, lado);
        const TEstado alvo{lado / 2, lado / 2};
        for (int fase = 0; fase < 3; ++fase) {
            Conduz(indexada.janela, ComoComando(MoveAdversarios(indexada.janela, indexada.dados, alvo)));
            FaseDeAtaqueLiteral(literal.janela, literal.dados, alvo);
            // Catches a different number of draws even where the velocities happen to agree.
            ASSERT_EQ(indexada.janela.Relogio, literal.janela.Relogio) << "caso " << caso << " fase " << fase;
            for (int32_t i = 0; i < quantos; ++i) {
                const TAdversario& a = indexada.dados.Adversarios.Items(i);
                const TAdversario& b = literal.dados.Adversarios.Items(i);
                ASSERT_TRUE(a.X == b.X && a.Y == b.Y && a.Dx == b.Dx && a.Dy == b.Dy)
                    << "caso " << caso << " fase " << fase << " adversario " << i;
            }
        }
    }
}

TEST(SeparacaoDoAtaque, MilharesDeAtacantesEspalhadosNaoCustamOCuboDaMultidao) {
    // 20000 attackers three cells apart never clash, so the phase must not visit
    // every ordered pair after every update (10^13 checks).
    TJanelaMemoria janela;
    janela.Caixas[Caixa::CBAtaque] = true;
    TArquivoDados dados;
    for (int32_t i = 0; i < 20000; ++i)
        dados.Adversarios.Adiciona(std::make_unique<TAdversario>(TAdversario{(i % 200) * 3, (i / 200) * 3, 0, 0}));
    // The phase goes by the declared count, not by the list's length, so the two must be set to
    // agree.
    dados.NumAdversarios = dados.Adversarios.Count();
    Conduz(janela, ComoComando(MoveAdversarios(janela, dados, TEstado{300, 150})));
    EXPECT_EQ(janela.Relogio, 1u) << "nenhum par se esbarrou, nada foi sorteado de novo";
    const TAdversario& canto = dados.Adversarios.Items(0);
    EXPECT_EQ(canto.Dx, 1);
    EXPECT_EQ(canto.Dy, 1);
}

TEST(SeparacaoDoAtaque, AdversarioDeclaradoENaoLidoEhErroDeIndice) {
    std::mt19937 sorte(1);
    Multidao multidao(sorte, 3, 4);
    multidao.dados.NumAdversarios = 2147483647;
    try {
        Conduz(multidao.janela, ComoComando(MoveAdversarios(multidao.janela, multidao.dados, TEstado{0, 0})));
        FAIL();
    } catch (const EErro& e) {
        // The three opponents have indices 0 to 2, so the first missing one is 3, far below the
        // declared number.
        EXPECT_STREQ(e.what(), "List index out of bounds (3)");
    }
}

}  // namespace
