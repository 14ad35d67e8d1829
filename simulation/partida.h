// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "janela/janela.h"
#include "simulation/opcoes_partida.h"
#include "simulation/tarefa.h"

namespace tardomil {

// The start button: loads a fresh scenario from the configuration text and plays
// one whole match on the window, handing its waits to the front end that drives it.
// An error is shown in an error box and ends the match. The options are taken by value:
// the match outlives the call that starts it (simulation/tarefa.h says why).
TComando<ResultadoPartida> BStartClick(TJanela& janela, OpcoesPartida opcoes = {});

}  // namespace tardomil
