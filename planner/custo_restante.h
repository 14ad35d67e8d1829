// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "planner/variante.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// A search state: a cell at a time index.
struct TEstadoNoTempo {
    TEstado Celula;
    int32_t Tempo = 0;

    bool operator==(const TEstadoNoTempo&) const = default;
};

// The steps really left from each state asked, h*, for the planner's moves of one
// scene: the same predictions and refusals, the same time index, the same variant
// of planner. A state is done where the heuristics aim: while the goal cell is the
// ball's, on a kick position from which the next step may enter the ball's cell;
// while the ball flies, on the goal cell itself. h* counts the steps to the nearest
// state done, at whatever time it is reached.
//
// The states in time never end, so h* is worked out up to LimitePassos steps, by
// going back in time from the last time index a state asked could reach in that
// many steps, over the cells those states could reach and that could still reach a
// goal cell in time. Within that bound it is exact.
struct TCustosRestantes {
    static constexpr int32_t LimitePassos = 64;
    // Beyond this many states in time the work is not done (a search that wandered
    // hundreds of cells away): Calculado is false and no state has its h*.
    static constexpr int64_t EstadosMaximos = 20'000'000;

    // For each state asked, in order: h*, or none when no state done lies within
    // LimitePassos steps.
    std::vector<std::optional<int32_t>> Passos;
    // There is no goal cell at all (no kick position): no state is ever done.
    bool SemDestino = false;
    bool Calculado = true;
};

TCustosRestantes CustosRestantes(const TArquivoDados& dados, TipoPlanejador planejador,
                                 std::span<const TEstadoNoTempo> estados);

}  // namespace tardomil
