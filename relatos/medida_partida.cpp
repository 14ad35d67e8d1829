// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/medida_partida.h"

#include <algorithm>

namespace tardomil {

// Works out a match's figures from its list of searches at each call, so no stored total has to be
// kept in step with Buscas. The sum runs in 64 bits, though each search counts its picks in 32.
int64_t TMedidaPartida::EscolhasTotal() const {
    int64_t total = 0;
    for (const TBuscaMedida& busca : Buscas) total += busca.Escolhas;
    return total;
}

std::optional<int32_t> TMedidaPartida::EscolhasMax() const {
    // With no search max_element would return end(), which must not be dereferenced.
    if (Buscas.empty()) return std::nullopt;
    return std::max_element(Buscas.begin(), Buscas.end(),
                            [](const TBuscaMedida& a, const TBuscaMedida& b) { return a.Escolhas < b.Escolhas; })
        ->Escolhas;
}

int64_t TMedidaPartida::BuscasNoLimite() const {
    return std::count_if(Buscas.begin(), Buscas.end(),
                         [](const TBuscaMedida& busca) { return busca.Fim == FimDaBusca::Limite; });
}

}  // namespace tardomil
