// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <ostream>

#include "planner/limite_busca.h"
#include "planner/variante.h"
#include "relatos/desfecho.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// The trace (--traco): the match's record as one JSON object,
//   {"ciclos": [one entry per search, in order], "cena": the scene as loaded, "fim": "gol"}
// Each search is written as soon as it is final, one a line, so that a long match
// does not pile up in memory.
class TTracoJson {
public:
    explicit TTracoJson(std::ostream& saida);

    // From now on every final search of the record is written; the record keeps no
    // detail of its own.
    void Acompanha(TRegistroPartida& registro);
    // Writes one final search.
    void EscreveBusca(const TBuscaNaPartida& busca);
    // Closes the object with the loaded scene and the event log's outcome word.
    void Termina(const TRegistroPartida& registro, Desfecho desfecho);

private:
    std::ostream& saida_;
    bool primeira_ = true;
};

// The same trace written at once from a finished match's record, for a front end that
// keeps the record and writes the trace only when asked. A search whose detail the
// record let go is searched again on its scene, with the match's bound and planner.
void EscreveTraco(std::ostream& saida, const TRegistroPartida& registro, Desfecho desfecho,
                  int32_t limiteBusca = LimiteBuscaPadrao, TVariantePlanejador variante = {});

}  // namespace tardomil
