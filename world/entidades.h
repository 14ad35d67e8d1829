#pragma once
#include <cstdint>

namespace tardomil {

// A cell of the field (or outside it: coordinates are never confined).
struct TEstado {
    int32_t X = 0;
    int32_t Y = 0;
};

struct TBola {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Dx = 0;
    int32_t Dy = 0;
};

struct TGoleiro {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Dx = 0;
    int32_t Dy = 0;
};

struct TAdversario {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Dx = 0;
    int32_t Dy = 0;
};

}  // namespace tardomil
