// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/medida_partida.h"

#include <algorithm>
#include <numeric>

namespace tardomil {

int64_t TMedidaPartida::EscolhasTotal() const {
    return std::accumulate(EscolhasPorBusca.begin(), EscolhasPorBusca.end(), int64_t{0});
}

int32_t TMedidaPartida::EscolhasMax() const {
    return EscolhasPorBusca.empty() ? 0 : *std::max_element(EscolhasPorBusca.begin(), EscolhasPorBusca.end());
}

}  // namespace tardomil
