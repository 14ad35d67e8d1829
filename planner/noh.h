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

    // What the open list is sorted by: F in thousandths, exact as an integer. G is a
    // whole number and H one too (the program's) or a number of thousandths
    // (HDoValor), both far below 2^40, so F x 1000 lies within a hair of a whole
    // number. planner/ORDEM.md tells the order among equal keys.
    int64_t Chave() const { return EmMilesimos(F); }

    // A value of F or H, which is never negative, in thousandths.
    static int64_t EmMilesimos(double valor) { return static_cast<int64_t>(valor * 1000 + 0.5); }

    // The cell that Estado points at in every node but the start node, whose cell is
    // the scenario's Robo itself: moving the robot moves that node too.
    TEstado CelulaPropria;

    TNOH() = default;
    TNOH(const TNOH&) = delete;
    TNOH& operator=(const TNOH&) = delete;
};

}  // namespace tardomil
