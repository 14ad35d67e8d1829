#pragma once
#include <cstddef>
#include <span>

#include "planner/noh.h"
#include "planner/padroes_iguais.h"

namespace tardomil {

// The open list's quicksort on a part already in order that holds one or two values
// of F: a block of the lower, then a block of the higher. The sort meets such a part
// at every boundary between two blocks, and there it resolves into a chain: the
// pivot falls in one block, that block is turned end for end, the half of it farther
// from the other block becomes a part of one F, and the nearer half carries on with
// the other block. Each block is therefore always a stretch of its order before the
// sort, read forwards or backwards; the chain is followed on that description and
// every node is written once, where the quicksort leaves it.
class TDoisBlocos {
public:
    // Writes to destino the nodes of origem as the sort leaves them; origem's first
    // 'menores' entries hold the lower F (all of them when the part has one F only).
    void Ordena(std::span<TNOH*> destino, std::span<TNOH* const> origem, size_t menores);

private:
    TPadroesIguais padroes_;
};

}  // namespace tardomil
