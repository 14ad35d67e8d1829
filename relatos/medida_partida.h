// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "planner/variante.h"
#include "simulation/partida.h"

namespace tardomil {

// What one of many matches came to: its CSV row and its share of the summary.
struct TMedidaPartida {
    ResultadoPartida Fim = ResultadoPartida::Erro;
    // Planning cycles played, the one a save ends included: those the readable
    // report shows.
    int64_t Ciclos = 0;
    // The picks of every search, in order; one for each "busca" line of the event log.
    std::vector<int32_t> EscolhasPorBusca;
    // Searches that gave up at the bound without a route.
    int64_t BuscasNoLimite = 0;
    // The steps of each route found, in order.
    std::vector<int32_t> PassosPorRota;
    // The planner it played with, and its steps that met an opponent.
    TVariantePlanejador Variante;
    int64_t Colisoes = 0;

    int64_t Buscas() const { return static_cast<int64_t>(EscolhasPorBusca.size()); }
    int64_t EscolhasTotal() const;
    int32_t EscolhasMax() const;
};

}  // namespace tardomil
