// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "planner/registro_busca.h"
#include "planner/variante.h"
#include "relatos/contagem_colisoes.h"
#include "simulation/partida.h"

namespace tardomil {

// One search of one of many matches: its line of --por-busca and its share of the
// match's figures.
struct TBuscaMedida {
    // The planning cycle, 1 first; a search made while the kicked ball flies shares
    // its kick's cycle.
    int32_t Ciclo = 0;
    bool Voo = false;
    FimDaBusca Fim = FimDaBusca::Esgotada;
    int32_t Escolhas = 0;
    // The route's steps; 0 without a route.
    int32_t Passos = 0;
    int32_t AbertosNoFim = 0;
    // The collisions of the step that followed it.
    TContagemColisoes Colisoes;
};

// What one of many matches came to: its CSV row and its share of the summary.
struct TMedidaPartida {
    ResultadoPartida Fim = ResultadoPartida::Erro;
    // Planning cycles played, the one a save ends included: those the readable
    // report shows.
    int64_t Ciclos = 0;
    // Every search, in order; one for each "busca" line of the event log.
    std::vector<TBuscaMedida> Buscas;
    // The planner it played with, and its steps that met an opponent.
    TVariantePlanejador Variante;
    TContagemColisoes Colisoes;

    int64_t QuantasBuscas() const { return static_cast<int64_t>(Buscas.size()); }
    int64_t EscolhasTotal() const;
    // None without a search.
    std::optional<int32_t> EscolhasMax() const;
    // Searches that gave up at the bound without a route.
    int64_t BuscasNoLimite() const;
};

}  // namespace tardomil
