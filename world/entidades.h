// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "world/aritmetica32.h"

namespace tardomil {

// A cell of the field (or outside it: coordinates are never confined).
struct TEstado {
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const TEstado&) const = default;
};

// A cell in exact whole numbers: where a prediction lands before any wrapping.
struct TCelulaExata {
    int64_t X = 0;
    int64_t Y = 0;
};

// What the ball, the goalkeeper and the opponents share: a cell and a velocity in
// cells per step. Stored positions wrap at 32 bits like every coordinate of the game;
// predictions compare exact whole numbers, so the two rules are kept apart here.
struct TMovel {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Dx = 0;
    int32_t Dy = 0;

    // The cell after the given number of steps at the present velocity, wrapped.
    TEstado CelulaApos(int32_t passos) const { return {Soma32(X, Mul32(passos, Dx)), Soma32(Y, Mul32(passos, Dy))}; }

    // The same cell in exact whole numbers. A step count of an int32 times a velocity
    // of an int32 fits in 63 bits, and so does the sum.
    TCelulaExata CelulaPrevista(int32_t passos) const {
        return {int64_t{X} + int64_t{passos} * Dx, int64_t{Y} + int64_t{passos} * Dy};
    }

    // One step: the position moves by the velocity.
    void Avanca() {
        const TEstado seguinte = CelulaApos(1);
        X = seguinte.X;
        Y = seguinte.Y;
    }
};

struct TBola : TMovel {};
struct TGoleiro : TMovel {};
struct TAdversario : TMovel {};

}  // namespace tardomil
