// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The game's coordinates and velocities are 32-bit signed and, like the machine
// arithmetic the rules were written for, wrap on overflow instead of saturating.
// C++ leaves signed overflow undefined, so every such sum and product goes
// through these helpers.
namespace tardomil {

constexpr int32_t Soma32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t Sub32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t Mul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int32_t Sinal(int32_t v) { return (v > 0) - (v < 0); }

}  // namespace tardomil
