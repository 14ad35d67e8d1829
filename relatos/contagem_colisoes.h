// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "simulation/colisoes.h"

namespace tardomil {

// Collisions added up by kind, for a search, a match or many: by the step that met
// the opponent (rota, espera, chute_parado, voo) and by what happened on it
// (chegada, cruzamento). Each collision counts once in each of the two.
class TContagemColisoes {
public:
    void Anota(const TColisao& colisao);
    TContagemColisoes& operator+=(const TContagemColisoes& outra);

    int64_t Total() const { return total_; }

    // The kinds in the order every report lists them, each with its count: the steps
    // by NomeDoPasso, then "chegada" and "cruzamento".
    static constexpr size_t kTipos = kPassosDaColisao.size() + 2;
    std::array<std::pair<std::string_view, int64_t>, kTipos> PorTipo() const;

private:
    std::array<int64_t, kPassosDaColisao.size()> porPasso_{};
    int64_t cruzamentos_ = 0;
    int64_t total_ = 0;
};

// "cruzamento" or "chegada": what the collision's step did.
std::string_view NomeDoEncontro(const TColisao& colisao);

}  // namespace tardomil
