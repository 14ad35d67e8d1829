// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace tardomil {

// The opponents' random generator: a 32-bit linear congruential sequence, re-seeded
// from the window's clock at the points the behaviours choose. Owning the sequence
// (instead of the standard library's engines) keeps every run reproducible from
// the clock alone, in the program, in the runner and in the tests.
class TGeradorAleatorio {
public:
    void Semeia(uint32_t semente) { semente_ = semente; }

    // A uniform draw in 0 .. n - 1 (0 when n is 0).
    uint32_t Sorteia(uint32_t n) {
        semente_ = semente_ * 134775813u + 1u;
        return static_cast<uint32_t>((static_cast<uint64_t>(semente_) * n) >> 32);
    }

private:
    uint32_t semente_ = 0;
};

// A step of -1 up to valores - 2: -1, 0, 1 from three values, -1, 0 from two.
inline int32_t SorteiaPasso(TGeradorAleatorio& gerador, uint32_t valores) {
    return static_cast<int32_t>(gerador.Sorteia(valores)) - 1;
}

}  // namespace tardomil
