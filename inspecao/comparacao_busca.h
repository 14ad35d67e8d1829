// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planner/limite_busca.h"
#include "planner/registro_busca.h"
#include "planner/variante.h"
#include "simulation/colisoes.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// How many picks fell on one cell, at any time: one square of the heat view.
struct TCalorDaCelula {
    TEstado Celula;
    int32_t Escolhas = 0;
};

// Where a route that ignores time meets an opponent that moves as predicted: the
// step onto Colisao.Celula, arriving at time Tempo.
struct TEncontroPrevisto {
    TColisao Colisao;
    int32_t Tempo = 0;
};

// One planner's search of a recorded scene.
struct TBuscaComparada {
    TVariantePlanejador Variante;
    // The whole search, pick by pick, with its route.
    TRegistroBusca Busca;
    int32_t Escolhas() const { return static_cast<int32_t>(Busca.Escolhas.size()); }
    // The route's steps; none without a route.
    std::optional<int32_t> Passos;
    // The cells picked, each with its picks, in the order first picked.
    std::vector<TCalorDaCelula> Calor;
    int32_t CalorMaximo = 0;
    // Only for a planner without time: the first step of its route that meets an
    // opponent as the program's planner predicts it; none when no step does.
    std::optional<TEncontroPrevisto> Encontro;
    // A sentence on this search: its route, and where a route without time meets an opponent.
    std::string Frase;
};

// The "Comparar" view of one recorded search: its scene searched again by every
// planner compared, the program's own first.
struct TComparacaoBusca {
    std::vector<TBuscaComparada> Buscas;
    // Said when the program's route is longer than the shortest one; empty otherwise.
    std::string FraseManhattan;
};

// Searches the recorded scene again with each planner, bounded as the match was.
TComparacaoBusca ComparaPlanejadores(const TBuscaNaPartida& entrada, int32_t limite = LimiteBuscaPadrao);

}  // namespace tardomil
