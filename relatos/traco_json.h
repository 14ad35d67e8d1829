// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>

#include "relatos/contagem_colisoes.h"
#include "relatos/desfecho.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// The trace (--traco): the match's record as one JSON object,
//   {"ciclos": [one entry per search, in order], "cena": the scene as loaded,
//    "colisoes": the collisions counted by kind, "fim": "gol"}
// Each search is written as soon as it is final, one a line, so that a long match
// does not pile up in memory.
class TTracoJson {
public:
    explicit TTracoJson(std::ostream& saida);

    // From now on every final search of the record is written; the record keeps no
    // detail of its own.
    void Acompanha(TRegistroPartida& registro);
    // Closes the object with the loaded scene and the event log's outcome word.
    void Termina(const TRegistroPartida& registro, Desfecho desfecho);

private:
    void EscreveBusca(const TBuscaNaPartida& busca);

    std::ostream& saida_;
    bool primeira_ = true;
    TContagemColisoes colisoes_;
};

}  // namespace tardomil
