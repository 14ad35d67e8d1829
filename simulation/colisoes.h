// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "world/arquivo_dados.h"

namespace tardomil {

// A step of the robot that the program's own rules refuse: it ends on the cell an
// opponent ends on, or it exchanges cells with one on a straight step. A planner that
// ignores time takes such steps; the program's planner, which predicts each
// opponent's step, only when an attacker's velocity was redrawn by another attacker
// before it stepped. A diagonal exchange is no collision: the program's rules let
// the robot make it.
struct TColisao {
    TEstado Celula;          // the robot's cell after the step
    int32_t Adversario = 0;  // the opponent's position in the scenario's list
    bool Cruzamento = false;

    bool operator==(const TColisao&) const = default;
};

std::vector<TEstado> CelulasDosAdversarios(const TArquivoDados& dados);

// The collisions of the robot's step from roboAntes to roboDepois while the opponents
// stepped from antes to depois (the same opponents in the same order).
std::vector<TColisao> ColisoesDoPasso(const TEstado& roboAntes, const TEstado& roboDepois,
                                      std::span<const TEstado> antes, std::span<const TEstado> depois);

}  // namespace tardomil
