// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/alvos_distintos.h"

#include <algorithm>

namespace tardomil {

namespace {

// Reduces a list of kick positions to its distinct cells, compared by X and Y alone.
bool Antes(const TEstado& a, const TEstado& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; }
bool Iguais(const TEstado& a, const TEstado& b) { return a.X == b.X && a.Y == b.Y; }

}  // namespace

void TAlvosDistintos::Prepara(const TListaObjetos<TEstado>& alvos) {
    celulas_.clear();
    for (int32_t i = 0; i < alvos.Count(); ++i) celulas_.push_back(alvos.Items(i));
    // std::unique drops only adjacent repeats, so the sort must bring equal cells together: (2,1),
    // (1,3), (2,1) ends as (1,3), (2,1).
    std::sort(celulas_.begin(), celulas_.end(), Antes);
    celulas_.erase(std::unique(celulas_.begin(), celulas_.end(), Iguais), celulas_.end());
}

}  // namespace tardomil
