// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tardomil {

// What the inspector changed since its front end last drew it, so that the front end
// redraws those parts alone.
struct TMudancas {
    bool Buscas = false;      // the searches of the match: rows added, or a new run
    bool Busca = false;       // the chosen search: its sentence, refusals and ranges
    bool Escolha = false;     // the current pick, its open list's front and its candidates
    bool Camada = false;      // the time layer, or whether it is fixed
    bool Marcas = false;      // what the field shows
    bool Reproducao = false;  // playing or paused, and the speed

    static TMudancas Todas() { return {true, true, true, true, true, true}; }

    TMudancas& operator|=(const TMudancas& outras) {
        Buscas |= outras.Buscas;
        Busca |= outras.Busca;
        Escolha |= outras.Escolha;
        Camada |= outras.Camada;
        Marcas |= outras.Marcas;
        Reproducao |= outras.Reproducao;
        return *this;
    }

    bool operator==(const TMudancas&) const = default;
};

}  // namespace tardomil
