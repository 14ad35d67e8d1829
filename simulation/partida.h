#pragma once
#include "janela/janela.h"
#include "simulation/opcoes_partida.h"

namespace tardomil {

// The start button: loads a fresh scenario from the configuration text and plays
// one whole match on the window. An error is shown in an error box and ends the match.
ResultadoPartida BStartClick(TJanela& janela, const OpcoesPartida& opcoes = {});

}  // namespace tardomil
