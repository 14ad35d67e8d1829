// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "relatos/medida_partida.h"
#include "relatos/relato.h"
#include "runner/opcoes_simulador.h"
#include "simulation/opcoes_partida.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// Makes the window hold the scenario, with its controls as the options set them and
// its clock starting at relogio. Messages are acknowledged at once and not kept, so
// that a long run does not pile them up.
void PreparaJanela(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, uint32_t relogio,
                   TJanelaMemoria& janela);

// One match on a prepared window, with the options' search bound, "Fim de Jogo"
// clicked when --parar-apos says, and partida's look at searches and cycles.
ResultadoPartida JogaPartida(const OpcoesSimulador& opcoes, TJanelaMemoria& janela, OpcoesPartida partida);

// Plays the scenario as the options say (a match, or the field update with
// --atualizar) on a window without a screen, telling the relato all it shows; with a
// registro, every search goes there too.
Desfecho ExecutaCenario(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, TRelato& relato,
                        TRegistroPartida* registro = nullptr);

// ExecutaCenario, writing the whole trace of the run to traco as well, with where the
// match came from (its text, options, seed, planner, the digest of its event log),
// so that the trace alone plays it again.
Desfecho ExecutaComTraco(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, TRelato& relato,
                         std::ostream& traco);

// ExecutaCenario with the checker of heuristics told of every search to saida instead
// of a report; whether it found a state not admissible or a move not consistent.
bool ExecutaComVerificacao(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, std::ostream& saida);

// Plays one match of the scenario with the options' controls, its clock starting at
// relogio, on a window of its own, and measures it.
TMedidaPartida JogaEMede(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, uint32_t relogio);

}  // namespace tardomil
