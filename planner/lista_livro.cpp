// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/lista_livro.h"

#include <algorithm>
#include <tuple>

namespace tardomil {

// Hands out open nodes least first from a binary heap of entries that copy F and H in thousandths
// on joining. The standard heap puts its greatest entry in front, so this reversed comparison
// brings the least there.
bool TListaLivro::Depois(const Entrada& a, const Entrada& b) {
    return std::tie(a.F, a.H, a.Chegada) > std::tie(b.F, b.H, b.Chegada);
}

void TListaLivro::Esvazia() {
    heap_.clear();
    chegadas_ = 0;
}

void TListaLivro::Adiciona(TNOH* noh) {
    heap_.push_back({noh->Chave(), TNOH::EmMilesimos(noh->H), chegadas_++, noh});
    std::push_heap(heap_.begin(), heap_.end(), Depois);
}

TNOH* TListaLivro::RetiraPrimeiro() {
    // The list must not be empty; this moves the first entry to the back, where it can be read and
    // dropped.
    std::pop_heap(heap_.begin(), heap_.end(), Depois);
    TNOH* primeiro = heap_.back().Noh;
    heap_.pop_back();
    return primeiro;
}

std::span<TNOH* const> TListaLivro::Frente(size_t quantos) const {
    quantos = std::min(quantos, heap_.size());
    copia_.resize(quantos);
    // The heap orders only its front entry, so the first ones are sorted into a copy, leaving the
    // heap intact.
    std::partial_sort_copy(heap_.begin(), heap_.end(), copia_.begin(), copia_.end(),
                           [](const Entrada& a, const Entrada& b) { return Depois(b, a); });
    vista_.resize(quantos);
    std::transform(copia_.begin(), copia_.end(), vista_.begin(), [](const Entrada& e) { return e.Noh; });
    return vista_;
}

}  // namespace tardomil
