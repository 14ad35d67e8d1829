// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <ostream>

#include "planner/variante.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// tardomil-sim --verificar-heuristica: the checker of heuristics on every search of a
// match, each told as soon as it is final (its number, its cycle, the findings' sentences
// and the summary), and a last line on the whole match.
class TVerificacaoDaPartida {
public:
    TVerificacaoDaPartida(std::ostream& saida, uint32_t relogioInicial, const TVariantePlanejador& variante);

    // From now on every final search of the record is checked, with the planner the
    // record says the match played, while its detail is still there; the record keeps
    // no detail of its own.
    void Acompanha(TRegistroPartida& registro);
    void Termina();

    // Some search had a state not admissible or a move not consistent.
    bool TemAchados() const { return comAchados_ > 0; }

private:
    void Verifica(const TBuscaNaPartida& busca, const TVariantePlanejador& variante);

    std::ostream& saida_;
    int32_t buscas_ = 0;
    int32_t comAchados_ = 0;
};

}  // namespace tardomil
