// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"

using namespace tardomil;

namespace {

using Textos = std::vector<std::string>;

// The worked example without opponents: the robot walks from (3, 7) to the ball at
// (10, 7), kicks, and the ball flies into the goal.
const Textos RoboLonge = {"0", "3 7", "10 7", "0 0", "20 5 5"};

std::string Descreve(const TEspera& espera) {
    switch (espera.Tipo) {
        case TEspera::TTipo::Pausa: return "pausa " + std::to_string(espera.Milissegundos);
        case TEspera::TTipo::Eventos: return "eventos";
        case TEspera::TTipo::Mensagem: return "mensagem " + espera.Texto;
        case TEspera::TTipo::Erro: return "erro " + espera.Texto;
    }
    return {};
}

// A front end that does nothing but write down each wait, as a test's user.
struct FrenteFalsa {
    TJanelaMemoria janela;
    Textos esperas;

    FrenteFalsa() { janela.Configuracao = RoboLonge; }

    // Resumes the command until it ends or has handed back n waits.
    void Avanca(TComando<ResultadoPartida>& partida, size_t n = SIZE_MAX) {
        for (size_t i = 0; i < n; ++i) {
            const TEspera* espera = partida.Continua();
            if (!espera) return;
            esperas.push_back(Descreve(*espera));
        }
    }
};

TEST(PartidaRetomavel, DevolveAsEsperasDoPassoAPassoNaOrdem) {
    FrenteFalsa frente;
    frente.janela.Caixas[Caixa::CBPassoAPasso] = true;
    frente.janela.Controles[Controle::ScrollBarVelocidade] = 40;
    auto partida = BStartClick(frente.janela);
    frente.Avanca(partida, 7);
    // One cycle: two frames, each with its step message, its events and its pause,
    // then the events after the step.
    EXPECT_EQ(frente.esperas, (Textos{"mensagem Próximo Passo!", "eventos", "pausa 200", "mensagem Próximo Passo!",
                                      "eventos", "pausa 200", "eventos"}));
    EXPECT_FALSE(partida.Terminou());

    frente.Avanca(partida);
    ASSERT_TRUE(partida.Terminou());
    EXPECT_EQ(partida.Resultado(), ResultadoPartida::Gol);
    // The goal: events are handled before its message, which is the last wait.
    EXPECT_EQ(Textos(frente.esperas.end() - 2, frente.esperas.end()),
              (Textos{"eventos", "mensagem GOOOOOOOOOOOLLLLLLLLLLL!"}));
}

TEST(PartidaRetomavel, FimDeJogoDuranteUmaPausaParaNoFimDoPasso) {
    FrenteFalsa frente;
    int buscas = 0;
    OpcoesPartida opcoes;
    opcoes.AposBusca = [&](const TBuscaA&) { ++buscas; };
    auto partida = BStartClick(frente.janela, opcoes);
    frente.Avanca(partida, 2);
    ASSERT_EQ(frente.esperas.back(), "pausa 1000");
    frente.janela.FimDeJogo = true;  // clicked while the first frame is shown
    frente.Avanca(partida);
    EXPECT_EQ(partida.Resultado(), ResultadoPartida::Parada);
    EXPECT_EQ(buscas, 1);
    EXPECT_EQ(frente.esperas, (Textos{"eventos", "pausa 1000", "eventos", "pausa 1000", "eventos"}));
}

TEST(PartidaRetomavel, DestruidaEnquantoEsperaLiberaTudoEEncerraORegistro) {
    FrenteFalsa frente;
    TRegistroPartida registro;
    int mudancas = 0;
    registro.AoMudar = [&] { ++mudancas; };
    OpcoesPartida opcoes;
    opcoes.Registro = &registro;
    {
        auto partida = BStartClick(frente.janela, opcoes);
        // Deep inside the ball's flight, several steps below the match.
        frente.Avanca(partida, 40);
        ASSERT_FALSE(partida.Terminou());
        ASSERT_TRUE(registro.Buscas().back().Voo);
        EXPECT_TRUE(registro.EmCurso());
        mudancas = 0;
    }
    EXPECT_FALSE(registro.EmCurso()) << "a partida destruída termina o registro";
    EXPECT_GT(mudancas, 0);
}

TEST(PartidaRetomavel, ErroNumaEsperaViraCaixaDeErroDepoisDeLiberarAPartida) {
    FrenteFalsa frente;
    frente.janela.Timeout = "trinta";
    auto partida = BStartClick(frente.janela);
    frente.Avanca(partida);
    EXPECT_EQ(partida.Resultado(), ResultadoPartida::Erro);
    EXPECT_EQ(frente.esperas.back(), "erro 'trinta' is not a valid integer value.");
}

}  // namespace
