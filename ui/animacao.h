#pragma once
#include <optional>

#include "planner/busca_a.h"
#include "ui/janela.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// Where frame 1 shows the robot.
enum class PassoDoRobo {
    SegueARota,  // on the route's first step
    Parado,      // on its own cell
};

// Writes the forward links (Proximo) along the route of the last search and shows
// the coming step in two frames, pausing and letting the window process events
// after each. Without a route of at least one step nothing is linked or shown in
// lime and the robot is drawn standing still.
void mostraResultado(TJanela& janela, const TBuscaA& busca, const TArquivoDados& dados, PassoDoRobo passo);

// The cell of the goal column that a ball stepping from its cell by its velocity
// crosses, or nullopt when this step does not reach the goal column.
std::optional<TEstado> CelulaDeCruzamento(const TBola& bola, int32_t golX1, int32_t golX2);

}  // namespace tardomil
