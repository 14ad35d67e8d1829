#include "runner/simulador.h"

#include <chrono>
#include <ctime>

#include "janela/comando.h"
#include "memoria/janela_memoria.h"
#include "simulation/comandos_edicao.h"

namespace tardomil {

namespace {

// What the window's clock would read now: milliseconds since local midnight.
uint32_t HoraDoDiaMs() {
    using namespace std::chrono;
    const auto agora = system_clock::now();
    const std::time_t segundos = system_clock::to_time_t(agora);
    std::tm local{};
    localtime_r(&segundos, &local);
    const auto ms = duration_cast<milliseconds>(agora.time_since_epoch()).count() % 1000;
    return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

void AjustaControles(const OpcoesSimulador& opcoes, TJanelaMemoria& janela) {
    for (const auto& [caixa, marcada] : opcoes.Caixas) janela.Caixas[caixa] = marcada;
    for (const auto& [controle, posicao] : opcoes.Controles) janela.Controles[controle] = posicao;
    if (opcoes.Timeout) janela.Timeout = *opcoes.Timeout;
}

ResultadoPartida JogaPartida(const OpcoesSimulador& opcoes, TJanelaMemoria& janela, TRelato& relato) {
    if (opcoes.PararApos) {
        // The user's click on "Fim de Jogo", arriving while the window handles events.
        janela.AoProcessarEventos = [&janela, vez = *opcoes.PararApos] {
            if (janela.EventosProcessados == vez) janela.FimDeJogo = true;
        };
    }
    OpcoesPartida partida;
    partida.LimiteBusca = opcoes.LimiteBusca;
    partida.AposBusca = [&relato](const TBuscaA& busca) { relato.BuscaFeita(busca); };
    partida.AposCiclo = [&relato, &janela](const TArquivoDados& dados, int32_t ciclo) {
        relato.CicloTerminado(dados, ciclo, janela.GoleiroAtivo);
    };
    return BStartClick(janela, partida);
}

}  // namespace

Desfecho ExecutaCenario(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, TRelato& relato) {
    // Messages are acknowledged at once and told to the relato alone, so a long run
    // does not pile them up.
    TJanelaMemoria janela;
    janela.Ouvinte = &relato;
    janela.GuardaMensagens = false;
    AjustaControles(opcoes, janela);
    janela.Configuracao = linhas;
    janela.Relogio = opcoes.Semente ? *opcoes.Semente : HoraDoDiaMs();
    relato.Comecou(opcoes, janela.Relogio);

    Desfecho desfecho;
    if (opcoes.Atualizar) {
        // As after opening a file: the update runs even for an empty text.
        if (!ExecutaComando(janela, [&janela] { AtualizarCampo(janela); })) desfecho = ResultadoPartida::Erro;
    } else {
        desfecho = JogaPartida(opcoes, janela, relato);
    }
    relato.Terminou(desfecho);
    return desfecho;
}

}  // namespace tardomil
