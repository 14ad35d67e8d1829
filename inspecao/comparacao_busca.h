// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "inspecao/vista_celula.h"
#include "planner/limite_busca.h"
#include "planner/registro_busca.h"
#include "planner/variante.h"
#include "simulation/colisoes.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// Where a route that ignores time meets an opponent that moves as predicted: the
// step onto Colisao.Celula, arriving at time Tempo.
struct TEncontroPrevisto {
    TColisao Colisao;
    int32_t Tempo = 0;
};

// One planner's search of a recorded scene.
struct TBuscaComparada {
    TVariantePlanejador Variante;
    // The planner in words, and one line on what it does.
    std::string Nome;
    std::string Descricao;
    // The whole search, pick by pick, with its route.
    TRegistroBusca Busca;
    int32_t Escolhas() const { return static_cast<int32_t>(Busca.Escolhas.size()); }
    // The route's steps; none without a route.
    std::optional<int32_t> Passos;
    // The scene at time 0 on the grid the comparison shares, with the picks on each
    // cell as its heat, the route and its waits.
    TVistasDaGrade Vistas;
    // Picks on cells off the field, and of those, beyond the margin drawn.
    int32_t ForaDoCampo = 0;
    int32_t AlemDaMargem = 0;
    // Only for a planner without time: the first step of its route that meets an
    // opponent as the program's planner predicts it; none when no step does.
    std::optional<TEncontroPrevisto> Encontro;
    // Sentences on this search: its route, where a route without time meets an
    // opponent, and the picks off the field.
    std::string Frase;
};

// The "Comparar" view of one recorded search: its scene searched again by every
// planner compared, the program's own first, on fields of one grid and one heat scale.
struct TComparacaoBusca {
    std::vector<TBuscaComparada> Buscas;
    // The most picks on one cell of any of the fields: the top of the shared scale.
    int32_t CalorMaximo = 0;
    // What the scale's key says.
    std::string TituloDaEscala;
    // Said when the program's route is longer than the shortest one; empty otherwise.
    std::string FraseManhattan;
};

// Fields side by side in "Comparar": the four two by two; with the learner's own, five
// in two rows of three.
inline size_t ColunasDaComparacao(const TComparacaoBusca& comparacao) { return comparacao.Buscas.size() > 4 ? 3 : 2; }

// Searches the recorded scene again with each planner, bounded as the match was, and
// then with daAluna, the learner's own planner, when given.
TComparacaoBusca ComparaPlanejadores(const TBuscaNaPartida& entrada, int32_t limite = LimiteBuscaPadrao,
                                     const std::optional<TVariantePlanejador>& daAluna = std::nullopt);
// Writes the comparison's names and sentences again, in the current language.
void RedigeComparacao(TComparacaoBusca& comparacao);

}  // namespace tardomil
