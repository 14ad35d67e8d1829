// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>

#include "planner/limite_busca.h"
#include "planner/variante.h"
#include "simulation/colisoes.h"
#include "world/arquivo_dados.h"

namespace tardomil {

class TBuscaA;
class TRegistroPartida;

// How a match ended.
enum class ResultadoPartida {
    Vazia,     // the configuration text is empty: nothing was done
    Invalida,  // no kick position after loading
    Gol,       // a goal ended it
    Defesa,    // the goalkeeper saved
    Tempo,     // the timeout was reached (also in the cycle of a goal)
    Parada,    // the user asked it to stop
    Erro,      // an error ended it (shown in an error box)
};

// What a front end may add to a match: the search bound, another planner to compare
// with the program's, and a look at every search, cycle and collision.
struct OpcoesPartida {
    // Picks after which a search gives up.
    int32_t LimiteBusca = LimiteBuscaPadrao;
    TVariantePlanejador Variante;
    // Called once the scene is loaded and painted and its kick positions derived, before
    // the first search (also when there is none to make): the field as the match starts.
    std::function<void(const TArquivoDados&)> AposCarregar;
    // Called after every search, with the planner holding its result.
    std::function<void(const TBuscaA&)> AposBusca;
    // Called in every planning cycle once the robot, the opponents and any kicked
    // ball have moved, before the timeout is checked (also in the cycle a save
    // ends); with the cycle's number (1 first).
    std::function<void(const TArquivoDados&, int32_t ciclo)> AposCiclo;
    // Called for each collision of the robot's steps.
    std::function<void(const TColisao&)> AoColidir;
    // Where every search is recorded with its scene and step, when set.
    TRegistroPartida* Registro = nullptr;
};

}  // namespace tardomil
