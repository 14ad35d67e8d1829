// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "planner/limite_busca.h"
#include "relatos/distribuicao.h"
#include "relatos/medida_partida.h"

namespace tardomil {

// The matches of one scenario file, added up. Whole-number counts alone, so the sum
// is the same whatever order the matches finish in.
struct TResumoArquivo {
    std::string Arquivo;
    // The swept options' names and the values this batch played.
    std::vector<std::pair<std::string, std::string>> Varridos;
    TVariantePlanejador Variante;
    // Picks after which its searches gave up.
    int32_t LimiteBusca = LimiteBuscaPadrao;
    std::map<ResultadoPartida, int64_t> Desfechos;
    TDistribuicao CiclosPorPartida;
    TDistribuicao EscolhasPorBusca;
    int64_t BuscasNoLimite = 0;
    TDistribuicao PassosPorRota;
    TContagemColisoes Colisoes;
    // Wall time of all its matches.
    double Segundos = 0.0;

    void Anota(const TMedidaPartida& medida);
    int64_t Partidas() const { return CiclosPorPartida.Quantos(); }
    int64_t Quantas(ResultadoPartida fim) const;
};

}  // namespace tardomil
