// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/lista_alvos.h"

#include <algorithm>
#include <string>

#include "world/erro.h"

namespace tardomil {

// Stores the appended groups as runs: a group equal to the last one only raises that run's repeat
// count, while total_ still grows by the group's size. Items turns a list index back into a cell
// by a binary search over the runs, whose Inicio values ascend.
void TListaAlvos::Adiciona(std::span<const TEstado> grupo) {
    if (grupo.empty()) return;
    total_ += static_cast<int64_t>(grupo.size());
    if (!series_.empty()) {
        TSerie& ultima = series_.back();
        const auto celulasDaUltima = std::span(celulas_).subspan(ultima.Primeira, ultima.Tamanho);
        if (std::equal(celulasDaUltima.begin(), celulasDaUltima.end(), grupo.begin(), grupo.end())) {
            ++ultima.Repeticoes;
            return;
        }
    }
    series_.push_back({total_ - static_cast<int64_t>(grupo.size()), 1, celulas_.size(), grupo.size()});
    celulas_.insert(celulas_.end(), grupo.begin(), grupo.end());
}

TEstado TListaAlvos::Items(int64_t indice) const {
    if (indice < 0 || indice >= total_) throw EErro("List index out of bounds (" + std::to_string(indice) + ")");
    const auto depois =
        std::upper_bound(series_.begin(), series_.end(), indice, [](int64_t i, const TSerie& s) { return i < s.Inicio; });
    // The first run starts at 0 and the index is not negative, so depois is never begin().
    const TSerie& serie = *(depois - 1);
    // With Inicio 10 and Tamanho 3, index 17 gives 7 % 3 = 1, the run's second cell.
    return celulas_[serie.Primeira + static_cast<size_t>(indice - serie.Inicio) % serie.Tamanho];
}

}  // namespace tardomil
