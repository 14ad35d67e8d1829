// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "planner/limite_busca.h"
#include "planner/variante.h"
#include "relatos/contagem_colisoes.h"
#include "relatos/desfecho.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// What a trace tells of where its match came from, so that the match can be played
// again from the trace alone.
struct TProcedenciaDoTraco {
    // The configuration text's lines as the match read them, in UTF-8.
    std::vector<std::string> Texto;
    // The options that decide the match but for the seed, as tardomil-sim's
    // arguments (ArgumentosDaPartida).
    std::vector<std::string> Argumentos;
    // The clock's first reading.
    uint32_t Semente = 0;
    TVariantePlanejador Variante;
    // The SHA-256 of the match's event log, as --eventos prints it.
    std::string Sha256DosEventos;
};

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
    // Writes one final search.
    void EscreveBusca(const TBuscaNaPartida& busca);
    // Closes the object with the loaded scene (and with where the match came from,
    // when told), the collisions counted and the event log's outcome word.
    void Termina(const TRegistroPartida& registro, Desfecho desfecho, const TProcedenciaDoTraco* procedencia = nullptr);

private:
    std::ostream& saida_;
    bool primeira_ = true;
    TContagemColisoes colisoes_;
};

// The same trace written at once from a finished match's record, for a front end that
// keeps the record and writes the trace only when asked. A search whose detail the
// record let go is searched again on its scene, with the match's bound and planner.
void EscreveTraco(std::ostream& saida, const TRegistroPartida& registro, Desfecho desfecho,
                  int32_t limiteBusca = LimiteBuscaPadrao, TVariantePlanejador variante = {},
                  const TProcedenciaDoTraco* procedencia = nullptr);

}  // namespace tardomil
