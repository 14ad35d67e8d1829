// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "planner/registro_busca.h"

namespace tardomil {

// The cells from the start to one pick, through the parents: cell i is where the
// robot would stand at time i.
std::vector<TEstado> CaminhoAte(const TRegistroBusca& busca, int32_t escolha);

// A cell of a path where the robot stays put, with how many steps it stays there.
struct TParadaNoCaminho {
    TEstado Celula;
    int32_t Passos = 0;
};

// The waits of a path (or of a route), in the order they happen.
std::vector<TParadaNoCaminho> EsperasDe(const std::vector<TEstado>& caminho);
int32_t PassosDeEspera(const std::vector<TEstado>& caminho);

}  // namespace tardomil
