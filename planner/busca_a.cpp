// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/busca_a.h"

#include "planner/alvos_distintos.h"
#include "planner/nucleo_busca.h"

namespace tardomil {

// Hands each search to one TNucleoBusca kept for the planner's whole life; the accessors read the
// last search's lists from it.
TBuscaA::TBuscaA() : nucleo_(std::make_unique<TNucleoBusca>()) {}
// Defined here because unique_ptr needs the complete TNucleoBusca to delete it.
TBuscaA::~TBuscaA() = default;

bool TBuscaA::Busca(TArquivoDados& dados) {
    // Cleared first, so a callback during the search cannot see the previous result.
    NohFinal = nullptr;
    NohFinal = nucleo_->Busca(dados, LimiteBusca, Variante, AoEscolher, Registro);
    return NohFinal != nullptr;
}

int32_t TBuscaA::Escolhas() const { return static_cast<int32_t>(nucleo_->Fechados().size()); }
std::span<TNOH* const> TBuscaA::Abertos() const { return nucleo_->Abertos(); }
std::span<TNOH* const> TBuscaA::Fechados() const { return nucleo_->Fechados(); }

double TBuscaA::Heuristica(const TEstado& celula, const TListaAlvos& alvos) {
    return static_cast<double>(TAlvosDistintos(alvos).Distancia(celula));
}

}  // namespace tardomil
