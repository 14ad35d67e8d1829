// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "planner/noh.h"
#include "simulation/contexto_partida.h"
#include "simulation/tarefa.h"

namespace tardomil {

enum class FimDoVoo { Gol, Defesa, Parada };

// The kick from the robot's cell (nohBola's Pai) onto the ball's cell (nohBola), at
// the strength chosen in the window, then the ball's whole flight: the robot may
// keep planning toward the ball, the goalkeeper moves once the ball is in its area,
// and the opponents move uniformly.
TTarefa<FimDoVoo> ChutaBola(TContextoPartida& partida, const TNOH& nohBola);

}  // namespace tardomil
