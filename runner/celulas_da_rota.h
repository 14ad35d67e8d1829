#pragma once
#include <vector>

#include "planner/busca_a.h"
#include "world/entidades.h"

namespace tardomil {

// The cells of the route the last search found, from the robot's cell to the goal
// cell; empty when it found none.
std::vector<TEstado> CelulasDaRota(const TBuscaA& busca);

}  // namespace tardomil
