// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "world/entidades.h"
#include "world/lista_alvos.h"
#include "world/lista_objetos.h"

namespace tardomil {

// The scenario record: everything the planner and the match know of the world.
// It owns every entity, opponent and kick position reachable from it.
class TArquivoDados {
public:
    int32_t NumAdversarios = 0;
    TListaObjetos<TAdversario> Adversarios;
    TListaAlvos Alvos;
    TEstado Robo;
    TEstado Objetivo;
    TBola Bola;
    TGoleiro Goleiro;
    int32_t GolX1 = 0;
    int32_t GolY1 = 0;
    int32_t GolX2 = 0;
    int32_t GolY2 = 0;

    // Appends the kick positions for the ball's present cell: the cells left of the
    // ball from which a straight or diagonal kick reaches the goal mouth.
    void GeraAlvos();
};

}  // namespace tardomil
