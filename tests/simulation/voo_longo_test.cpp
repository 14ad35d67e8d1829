// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "simulation/chute.h"
#include "simulation/partida.h"

using namespace tardomil;

namespace {

const std::string VooLongo = "A bola voou 1000 passos sem chegar à coluna do gol: a partida termina aqui.";

// The robot kicks from (9, 7) at strength 2 in its first cycle and stays there; a
// goal in column 10 + 2 x passos is reached in the flight's step passos.
ResultadoPartida ChutaParaOGolEm(TJanelaMemoria& janela, int32_t passos) {
    janela.Configuracao = {"0", "8 7", "10 7", "0 0", std::to_string(10 + 2 * passos) + " 5 5"};
    janela.Caixas[Caixa::CBPoschute] = false;
    return Conduz(janela, BStartClick(janela));
}

TEST(VooLongo, OGolNoUltimoPassoPermitidoValeEOPassoSeguinteEhErro) {
    ASSERT_EQ(PassosDeVooMaximos, 1000) << "o texto esperado abaixo diz 1000";
    TJanelaMemoria gol;
    EXPECT_EQ(ChutaParaOGolEm(gol, PassosDeVooMaximos), ResultadoPartida::Gol);
    EXPECT_TRUE(gol.Erros.empty());
    TJanelaMemoria longe;
    EXPECT_EQ(ChutaParaOGolEm(longe, PassosDeVooMaximos + 1), ResultadoPartida::Erro);
    EXPECT_EQ(longe.Erros, std::vector<std::string>{VooLongo});
    EXPECT_TRUE(longe.Mensagens.empty());
}

TEST(VooLongo, PedidoDeParadaNoUltimoPassoParaSemErro) {
    TJanelaMemoria janela;
    // "Fim de Jogo" clicked during the animation of the flight's last allowed step.
    janela.AoProcessarEventos = [&janela] {
        if (janela.EventosProcessados == 3 * (int64_t{PassosDeVooMaximos} + 1)) janela.FimDeJogo = true;
    };
    EXPECT_EQ(ChutaParaOGolEm(janela, PassosDeVooMaximos + 1), ResultadoPartida::Parada);
    EXPECT_TRUE(janela.Erros.empty());
}

#if defined(__SANITIZE_ADDRESS__)
#define TARDOMIL_COM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARDOMIL_COM_ASAN 1
#endif
#endif

#ifndef TARDOMIL_COM_ASAN
// Virtual memory the process has mapped now, in bytes.
rlim_t MemoriaVirtual() {
    unsigned long paginas = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%lu", &paginas) != 1) paginas = 0;
        std::fclose(statm);
    }
    return static_cast<rlim_t>(paginas) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}
#endif

// The goal in the last column an integer can name, 2^30 flight steps away: the match
// must end with its message in little memory, not abort for want of it.
TEST(VooLongo, GolForaDoAlcanceTerminaComMensagemEmPoucaMemoria) {
#ifdef TARDOMIL_COM_ASAN
    GTEST_SKIP() << "AddressSanitizer reserva mais memória virtual do que o limite deixa";
#else
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        const rlimit limite{MemoriaVirtual() + (64u << 20), MemoriaVirtual() + (64u << 20)};
        setrlimit(RLIMIT_AS, &limite);
        int codigo = 2;
        try {
            TJanelaMemoria janela;
            janela.Configuracao = {"0", "3 7", "10 7", "0 0", "2147483647 5 5"};
            janela.Caixas[Caixa::CBPoschute] = false;
            const bool terminou = Conduz(janela, BStartClick(janela)) == ResultadoPartida::Erro &&
                                  janela.Erros == std::vector<std::string>{VooLongo};
            codigo = terminou ? 0 : 1;
        } catch (...) {
        }
        _exit(codigo);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado)) << "o processo terminou pelo sinal " << WTERMSIG(estado);
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: terminou de outro modo; 2: faltou memória";
#endif
}

}  // namespace
