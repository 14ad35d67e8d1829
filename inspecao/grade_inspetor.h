// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

#include "janela/janela.h"

namespace tardomil {

// The inspector's field: the game's field with Margem cells drawn around it, for the
// nodes that leave it; its cells column by column.
struct TGradeInspetor {
    int32_t Margem = 0;

    int32_t Colunas() const { return TJanela::Colunas + 2 * Margem; }
    int32_t Linhas() const { return TJanela::Linhas + 2 * Margem; }
    size_t Celulas() const { return static_cast<size_t>(Colunas()) * static_cast<size_t>(Linhas()); }
    bool Contem(int64_t x, int64_t y) const {
        return x >= -Margem && x < TJanela::Colunas + Margem && y >= -Margem && y < TJanela::Linhas + Margem;
    }
    // Only for a cell the grid holds.
    size_t Indice(int64_t x, int64_t y) const { return static_cast<size_t>((x + Margem) * Linhas() + y + Margem); }
};

}  // namespace tardomil
