// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "janela/janela.h"
#include "planner/registro_busca.h"

namespace tardomil {

// How far a cell lies outside the game's field, in cells; 0 on it.
inline int64_t AfastamentoDoCampo(int64_t x, int64_t y) {
    return std::max({int64_t{0}, -x, x - (TJanela::Colunas - 1), -y, y - (TJanela::Linhas - 1)});
}

// The inspector's field: the game's field with Margem cells drawn around it, for the
// nodes that leave it; its cells column by column.
struct TGradeInspetor {
    // Cells drawn around the field at most.
    static constexpr int32_t MargemMaxima = 3;

    int32_t Margem = 0;

    // As wide as the farthest pick or candidate off the field needs, up to MargemMaxima.
    static TGradeInspetor Para(std::span<const TEscolhaRegistrada> escolhas);

    int32_t Colunas() const { return TJanela::Colunas + 2 * Margem; }
    int32_t Linhas() const { return TJanela::Linhas + 2 * Margem; }
    size_t Celulas() const { return static_cast<size_t>(Colunas()) * static_cast<size_t>(Linhas()); }
    bool Contem(int64_t x, int64_t y) const {
        return x >= -Margem && x < TJanela::Colunas + Margem && y >= -Margem && y < TJanela::Linhas + Margem;
    }
    // Only for a cell the grid holds.
    size_t Indice(int64_t x, int64_t y) const { return static_cast<size_t>((x + Margem) * Linhas() + y + Margem); }

    bool operator==(const TGradeInspetor&) const = default;
};

inline TGradeInspetor TGradeInspetor::Para(std::span<const TEscolhaRegistrada> escolhas) {
    int64_t longe = 0;
    for (const TEscolhaRegistrada& escolha : escolhas) {
        longe = std::max(longe, AfastamentoDoCampo(escolha.Noh.Celula.X, escolha.Noh.Celula.Y));
        for (const TCandidatoRegistrado& c : escolha.Candidatos)
            longe = std::max(longe, AfastamentoDoCampo(c.Celula.X, c.Celula.Y));
    }
    return {static_cast<int32_t>(std::min<int64_t>(longe, MargemMaxima))};
}

}  // namespace tardomil
