// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "simulation/registro_partida.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// A recorded scene as the planner reads it: robot, ball, opponents, kick positions,
// goal cell and goal, to search it again or to check a search of it.
TArquivoDados DadosDaCena(const TCenaRegistrada& cena);

}  // namespace tardomil
