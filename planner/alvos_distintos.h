// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "world/arquivo_dados.h"
#include "world/entidades.h"
#include "world/lista_alvos.h"

namespace tardomil {

// The kick positions as a set of cells. Alvos holds the same cells again for every
// cycle the ball lay still, and the heuristic only asks for the nearest one, so a
// search measures against each cell once.
class TAlvosDistintos {
public:
    TAlvosDistintos() = default;
    explicit TAlvosDistintos(const TListaAlvos& alvos) { Prepara(alvos); }

    // Takes the cells of alvos in place of the ones it had, in the memory it had.
    void Prepara(const TListaAlvos& alvos);
    // Takes the one cell in place of the ones it had.
    void PreparaUma(const TEstado& celula) { celulas_.assign(1, celula); }
    // Takes the cells a search of dados heads for: the kick positions while the goal
    // cell is the ball's, the goal cell itself while the ball flies.
    void PreparaDestinos(const TArquivoDados& dados) {
        if (dados.Objetivo == TEstado{dados.Bola.X, dados.Bola.Y})
            Prepara(dados.Alvos);
        else
            PreparaUma(dados.Objetivo);
    }

    // Manhattan distance to the nearest kick position, in whole numbers without
    // wrapping; 10000 when there is none nearer (or none at all).
    int64_t Distancia(const TEstado& celula) const {
        int64_t melhor = 10000;
        for (const TEstado& alvo : celulas_) {
            const int64_t d = std::llabs(int64_t{alvo.X} - celula.X) + std::llabs(int64_t{alvo.Y} - celula.Y);
            melhor = std::min(melhor, d);
        }
        return melhor;
    }

    // King moves (a diagonal step counting one) to the nearest cell, in whole numbers
    // without wrapping; 10000 when there is none nearer (or none at all).
    int64_t DistanciaRei(const TEstado& celula) const {
        int64_t melhor = 10000;
        for (const TEstado& alvo : celulas_) {
            const int64_t d = std::max(std::llabs(int64_t{alvo.X} - celula.X), std::llabs(int64_t{alvo.Y} - celula.Y));
            melhor = std::min(melhor, d);
        }
        return melhor;
    }

    std::span<const TEstado> Celulas() const { return celulas_; }

private:
    std::vector<TEstado> celulas_;
};

}  // namespace tardomil
