#pragma once
#include "world/aritmetica32.h"
#include "world/entidades.h"

namespace tardomil {

// Whether two opponents would step into the same cell at their present velocities.
inline bool MesmaCelulaSeguinte(const TAdversario& a, const TAdversario& b) {
    return Soma32(a.X, a.Dx) == Soma32(b.X, b.Dx) && Soma32(a.Y, a.Dy) == Soma32(b.Y, b.Dy);
}

}  // namespace tardomil
