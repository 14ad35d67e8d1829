// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "world/entidades.h"

namespace tardomil {

// The kick positions: read as every list of the record is, in the order of the
// appends, by a checked index. GeraAlvos appends the same cells again at every cycle
// that the ball lies still; the list keeps such a group once, with the number of
// times it came in a row, so that a match of many cycles cannot fill the memory.
class TListaAlvos {
public:
    // Appends the cells in their order, as one group.
    void Adiciona(std::span<const TEstado> grupo);
    void Adiciona(const TEstado& celula) { Adiciona(std::span(&celula, 1)); }

    int64_t Count() const { return total_; }
    // An index outside 0 .. Count() - 1 raises "List index out of bounds (N)".
    TEstado Items(int64_t indice) const;

    // The cells appended, each group that came again in a row kept once: all that a
    // reader of the cells as a set needs.
    std::span<const TEstado> CelulasSemRepeticao() const { return celulas_; }

private:
    // A group appended Repeticoes times in a row; its cells are celulas_[Primeira ..
    // Primeira + Tamanho), its first entry the list's index Inicio.
    struct TSerie {
        int64_t Inicio = 0;
        int64_t Repeticoes = 0;
        size_t Primeira = 0;
        size_t Tamanho = 0;
    };

    std::vector<TEstado> celulas_;
    std::vector<TSerie> series_;
    int64_t total_ = 0;
};

}  // namespace tardomil
