// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/contagem_colisoes.h"

namespace tardomil {

namespace {

// Tallies collisions in three places: by step, in the total and, for crossings, in a count of
// their own. Arrivals are not stored but worked out when the kinds are listed. Tallies of searches
// or matches merge by adding each stored count.
constexpr std::string_view kChegada = "chegada";
constexpr std::string_view kCruzamento = "cruzamento";

}  // namespace

void TContagemColisoes::Anota(const TColisao& colisao) {
    // The step's enum value is the index here, while PorTipo names slot i from
    // kPassosDaColisao[i], so that array must list the steps in enum order.
    ++porPasso_[static_cast<size_t>(colisao.Passo)];
    if (colisao.Cruzamento) ++cruzamentos_;
    ++total_;
}

TContagemColisoes& TContagemColisoes::operator+=(const TContagemColisoes& outra) {
    for (size_t i = 0; i < porPasso_.size(); ++i) porPasso_[i] += outra.porPasso_[i];
    cruzamentos_ += outra.cruzamentos_;
    total_ += outra.total_;
    return *this;
}

std::array<std::pair<std::string_view, int64_t>, TContagemColisoes::kTipos> TContagemColisoes::PorTipo() const {
    std::array<std::pair<std::string_view, int64_t>, kTipos> tipos;
    for (size_t i = 0; i < kPassosDaColisao.size(); ++i) tipos[i] = {NomeDoPasso(kPassosDaColisao[i]), porPasso_[i]};
    // The last two slots follow the steps: 10 collisions with 3 crossings leave 7 arrivals.
    tipos[kTipos - 2] = {kChegada, total_ - cruzamentos_};
    tipos[kTipos - 1] = {kCruzamento, cruzamentos_};
    return tipos;
}

std::string_view NomeDoEncontro(const TColisao& colisao) { return colisao.Cruzamento ? kCruzamento : kChegada; }

}  // namespace tardomil
