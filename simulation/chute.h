// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "planner/noh.h"
#include "simulation/contexto_partida.h"
#include "simulation/tarefa.h"

namespace tardomil {

enum class FimDoVoo { Gol, Defesa, Parada };

// The messages that end a flight, which whoever plays a match may look for.
inline constexpr std::string_view kMensagemDeGol = "GOOOOOOOOOOOLLLLLLLLLLL!";
inline constexpr std::string_view kMensagemDeDefesa = "Goleiro Defendeu";

// The ball leaves at one column or more per step toward the goal column, so on a field
// of 25 columns a flight takes a few dozen steps. A goal column far off the field
// (any integer loads) would keep it flying for up to 2^32 steps, hours of replanning
// and of drawing: after this many steps the flight ends the match with an error.
inline constexpr int32_t PassosDeVooMaximos = 1000;

// The kick from the robot's cell (nohBola's Pai) onto the ball's cell (nohBola), at
// the strength chosen in the window, then the ball's whole flight: the robot may
// keep planning toward the ball, the goalkeeper moves once the ball is in its area,
// and the opponents move uniformly. A flight still going after PassosDeVooMaximos
// steps raises an error.
TTarefa<FimDoVoo> ChutaBola(TContextoPartida& partida, const TNOH& nohBola);

}  // namespace tardomil
