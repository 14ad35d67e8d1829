// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/simulador.h"

#include <utility>

#include "memoria/hora_do_dia.h"
#include "planner/busca_a.h"
#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"

namespace tardomil {

namespace {

// No route, yet nodes still open: only the bound ends a search that way. (One whose
// open list ran empty on its last allowed pick gave up for want of nodes.)
bool ParouNoLimite(const TBuscaA& busca) { return busca.NohFinal == nullptr && !busca.Abertos().empty(); }

}  // namespace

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

TMedidaPartida JogaEMede(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, uint32_t relogio) {
    TJanelaMemoria janela;
    PreparaJanela(opcoes, linhas, relogio, janela);
    TMedidaPartida medida;
    OpcoesPartida partida;
    medida.Variante = opcoes.Variante;
    partida.AposBusca = [&medida](const TBuscaA& busca) {
        medida.EscolhasPorBusca.push_back(busca.Escolhas());
        if (ParouNoLimite(busca)) ++medida.BuscasNoLimite;
        if (busca.NohFinal) medida.PassosPorRota.push_back(static_cast<int32_t>(busca.NohFinal->G));
    };
    partida.AoColidir = [&medida](const TColisao&) { ++medida.Colisoes; };
    partida.AposCiclo = [&medida](const TArquivoDados&, int32_t) { ++medida.Ciclos; };
    medida.Fim = JogaPartida(opcoes, janela, std::move(partida));
    return medida;
}

}  // namespace tardomil
