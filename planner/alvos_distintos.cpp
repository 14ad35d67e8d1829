// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/alvos_distintos.h"

#include <algorithm>

namespace tardomil {

namespace {

// Reduces a target list to a sorted set of cells: ordering by column and then row brings equal
// cells side by side, which std::unique needs in order to drop every repeat.
bool Antes(const TEstado& a, const TEstado& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; }
bool Iguais(const TEstado& a, const TEstado& b) { return a.X == b.X && a.Y == b.Y; }

}  // namespace

void TAlvosDistintos::Prepara(const TListaAlvos& alvos) {
    const std::span<const TEstado> celulas = alvos.CelulasSemRepeticao();
    celulas_.assign(celulas.begin(), celulas.end());
    std::sort(celulas_.begin(), celulas_.end(), Antes);
    celulas_.erase(std::unique(celulas_.begin(), celulas_.end(), Iguais), celulas_.end());
}

}  // namespace tardomil
