// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "planner/medida_heuristica.h"
#include "planner/registro_busca.h"

namespace tardomil {

// A node of the open list, with its values in thousandths as the open list compares
// them (TNOH::Chave), whatever the heuristic.
struct TNohAberto {
    TEstado Celula;
    int64_t G = 0;
    int64_t HMilesimos = 0;
    int64_t FMilesimos = 0;
    // Its place in the order the nodes joined the open list, from 0 (the start).
    int32_t Chegada = 0;
    // The pick that generated it; -1 for the start.
    int32_t Pai = -1;
};

// The whole open list just before a pick, in the order the nodes joined it: the
// start, then each kept successor of the picks before, less the nodes those picks
// took. The record keeps only the list's first entries; the rest follows from the
// picks, with each new node's H measured again as the planner measured it.
std::vector<TNohAberto> AbertosAntesDaEscolha(const TRegistroBusca& busca, int32_t escolha,
                                              const TMedidaHeuristica& medida);

// The least F among them; the nodes that have it.
int64_t MenorF(const std::vector<TNohAberto>& abertos);
std::vector<TNohAberto> DeMenorF(const std::vector<TNohAberto>& abertos);

// The node the textbook's tie-break picks: least F, then least H, then the first to
// join. The list must not be empty.
const TNohAberto& EscolhaDoLivro(const std::vector<TNohAberto>& abertos);

}  // namespace tardomil
