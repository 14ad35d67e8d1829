#pragma once
#include <memory>
#include <vector>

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
    std::vector<TNOH*> Filhos;

    void CalculaF() { F = G + H; }

    // Every node but the start node owns its cell; the start node's cell is the
    // scenario's Robo itself, so moving the robot moves that node too.
    std::unique_ptr<TEstado> EstadoProprio;
};

}  // namespace tardomil
