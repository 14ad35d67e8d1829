// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>

#include "world/entidades.h"

namespace tardomil {

// A search state: a cell at a time index. G counts the steps from the start node
// and is also the time at which the robot would stand on the cell.
class TNOH {
public:
    TEstado* Estado = nullptr;
    double G = 0;
    double H = 0;
    double F = 0;
    TNOH* Pai = nullptr;
    TNOH* Proximo = nullptr;  // written along the chosen route by the step animation
    // Kept by the planner's node memory with the nodes themselves, one list after
    // another as the search expands nodes.
    std::span<TNOH*> Filhos;

    void CalculaF() { F = G + H; }

    // What the open list is sorted by: F, a whole number far below 2^53 (G and H
    // are), so exact as an integer. planner/ORDEM.md tells the order among equal keys.
    int64_t Chave() const { return static_cast<int64_t>(F); }

    // The cell that Estado points at in every node but the start node, whose cell is
    // the scenario's Robo itself: moving the robot moves that node too.
    TEstado CelulaPropria;

    TNOH() = default;
    TNOH(const TNOH&) = delete;
    TNOH& operator=(const TNOH&) = delete;
};

}  // namespace tardomil
