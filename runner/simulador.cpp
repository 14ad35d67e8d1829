// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/simulador.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"

namespace tardomil {

uint32_t HoraDoDiaMs() {
    using namespace std::chrono;
    const auto agora = system_clock::now();
    const std::time_t segundos = system_clock::to_time_t(agora);
    std::tm local{};
    localtime_r(&segundos, &local);
    const auto ms = duration_cast<milliseconds>(agora.time_since_epoch()).count() % 1000;
    return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

void PreparaJanela(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, uint32_t relogio,
                   TJanelaMemoria& janela) {
    janela.GuardaMensagens = false;
    janela.DefineOpcoes(opcoes);
    janela.Configuracao = linhas;
    janela.Relogio = relogio;
}

ResultadoPartida JogaPartida(const OpcoesSimulador& opcoes, TJanelaMemoria& janela, OpcoesPartida partida) {
    if (opcoes.PararApos) {
        // The user's click on "Fim de Jogo", arriving while the window handles events.
        janela.AoProcessarEventos = [&janela, vez = *opcoes.PararApos] {
            if (janela.EventosProcessados == vez) janela.FimDeJogo = true;
        };
    }
    partida.LimiteBusca = opcoes.LimiteBusca;
    partida.Variante = opcoes.Variante;
    return Conduz(janela, BStartClick(janela, std::move(partida)));
}

Desfecho ExecutaCenario(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, TRelato& relato,
                        TRegistroPartida* registro) {
    TJanelaMemoria janela;
    PreparaJanela(opcoes, linhas, opcoes.Semente ? *opcoes.Semente : HoraDoDiaMs(), janela);
    janela.Ouvinte = &relato;
    relato.Comecou(opcoes, janela.Relogio);

    Desfecho desfecho;
    if (opcoes.Atualizar) {
        // As after opening a file: the update runs even for an empty text.
        if (Conduz(janela, AtualizarCampo(janela, registro)) == ResultadoAtualizacao::Erro)
            desfecho = ResultadoPartida::Erro;
    } else {
        OpcoesPartida partida;
        partida.Registro = registro;
        partida.AposBusca = [&relato](const TBuscaA& busca) { relato.BuscaFeita(busca); };
        partida.AoColidir = [&relato](const TColisao& colisao) { relato.Colidiu(colisao); };
        partida.AposCiclo = [&relato, &janela](const TArquivoDados& dados, int32_t ciclo) {
            relato.CicloTerminado(dados, ciclo, janela.GoleiroAtivo);
        };
        desfecho = JogaPartida(opcoes, janela, std::move(partida));
    }
    relato.Terminou(desfecho);
    return desfecho;
}

}  // namespace tardomil
