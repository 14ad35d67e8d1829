// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "relatos/csv_partidas.h"
#include "relatos/medida_partida.h"

namespace tardomil {

// --por-busca: one JSON object a line for each search of match k of a batch, in
// order; the file named as text (its bytes read as Latin-1 when they are not UTF-8).
//   {"arquivo":"a.txt","varridos":{"forca":"3"},"planejador":"tempo","heuristica":"manhattan",
//    "partida":0,"semente":1000,"ciclo":1,"voo":false,"resultado":"rota","passos":7,
//    "escolhas":7,"abertos":9,"colisoes":{"total":0,"rota":0,...,"cruzamento":0}}
std::string LinhasPorBusca(std::string_view arquivo, const TOrigemDoLote& origem, int64_t partida, uint32_t semente,
                           const TMedidaPartida& medida);

}  // namespace tardomil
