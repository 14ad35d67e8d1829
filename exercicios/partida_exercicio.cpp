// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/partida_exercicio.h"

#include <algorithm>

#include "simulation/busca_repetida.h"
#include "memoria/janela_memoria.h"
#include "planner/busca_a.h"
#include "simulation/chute.h"

namespace tardomil {

TPartidaDoExercicio::TPartidaDoExercicio(const std::vector<std::string>& cena, const TOpcoesEscolhidas& opcoes,
                                         uint32_t semente)
    : variante_(opcoes.Variante), limite_(opcoes.LimiteBusca) {
    // The record's capacity is set before play and equals the bound tested after each search.
    registro_.EscolhasGuardadas = EscolhasGuardadas;
    TJanelaMemoria janela;
    janela.DefineOpcoes(opcoes);
    janela.Configuracao = cena;
    janela.Relogio = semente;
    OpcoesPartida partida;
    partida.LimiteBusca = limite_;
    partida.Variante = variante_;
    partida.Registro = &registro_;
    // Runs after a search, so the total can pass the bound by part of one search before the match
    // stops. Exactly 400000 picks are still accepted; 400001 set both longaDemais_ and the
    // window's FimDeJogo. The callback holds the local janela by reference, so it must not be used
    // after the constructor.
    partida.AposBusca = [this, &janela](const TBuscaA& busca) {
        escolhas_ += busca.Escolhas();
        if (escolhas_ > EscolhasGuardadas) longaDemais_ = janela.FimDeJogo = true;
    };
    partida.AposCiclo = [this](const TArquivoDados& dados, int32_t ciclo) {
        ciclos_ = ciclo;
        caminho_.push_back(dados.Robo);
    };
    fim_ = Conduz(janela, BStartClick(janela, partida));
    // The goal is looked for among the messages because fim_ alone can say Tempo for a match that
    // also had a goal.
    gol_ = std::find(janela.Mensagens.begin(), janela.Mensagens.end(), kMensagemDeGol) != janela.Mensagens.end();
    // AposCiclo gives positions from the first cycle on; the starting one comes from the recorded
    // scene, when there is one, and goes in front.
    if (registro_.Cena()) caminho_.insert(caminho_.begin(), registro_.Cena()->Robo);
}

// Built anew at each call from the scene that search saw, not the match's first one, since the H
// depends on where things stood then.
TMedidaHeuristica TPartidaDoExercicio::MedidaDaBusca(int32_t busca) const {
    TMedidaHeuristica medida;
    medida.Prepara(DadosDaCena(Busca(busca).Cena), variante_);
    return medida;
}

}  // namespace tardomil
