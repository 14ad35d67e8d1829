// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "janela/janela.h"
#include "simulation/rota.h"
#include "simulation/tarefa.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// Where frame 1 shows the robot.
enum class PassoDoRobo {
    SegueARota,  // on the route's first step
    Parado,      // on its own cell
};

// Shows the coming step of the route in two frames, pausing and letting the window
// process events after each. Without a route of at least one step nothing is shown
// in lime and the robot is drawn standing still.
TTarefa<> mostraResultado(TJanela& janela, const TRota& rota, const TArquivoDados& dados, PassoDoRobo passo);

// The cell of the goal column that a ball stepping from its cell by its velocity
// crosses, or nullopt when this step does not reach the goal column.
std::optional<TEstado> CelulaDeCruzamento(const TBola& bola, int32_t golX1, int32_t golX2);

}  // namespace tardomil
