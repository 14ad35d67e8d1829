// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace tardomil {

// The opponents' random generator, re-seeded from the window's clock at the points
// the behaviours choose. Owning the sequence (instead of the standard library's
// engines) keeps every run reproducible from the clock alone, in the program, in the
// runner and in the tests.
//
// The clock is read in milliseconds and re-seeds come a few milliseconds apart, so
// the seeds are neighbouring numbers. Each is mixed before it becomes the state, and
// each draw mixes the state again: neighbouring seeds then start unrelated sequences,
// where a plain linear congruential step would start nearly the same one, and the
// draws after one seed do not lie on the few lines such a step leaves them on.
class TGeradorAleatorio {
public:
    void Semeia(uint32_t relogio) { estado_ = Mistura(relogio); }

    // A draw in 0 .. n - 1 (0 when n is 0), each value exactly as likely as the
    // others: 32 random bits scaled to n, redrawn in the rare case that they fall in
    // the few values that would favour the lower results.
    uint32_t Sorteia(uint32_t n) {
        if (n == 0) return 0;
        uint64_t escalado = uint64_t{Proximos32()} * n;
        if (static_cast<uint32_t>(escalado) < n) {
            const uint32_t sobra = (0u - n) % n;  // 2^32 mod n
            while (static_cast<uint32_t>(escalado) < sobra) escalado = uint64_t{Proximos32()} * n;
        }
        return static_cast<uint32_t>(escalado >> 32);
    }

private:
    // Murmur3's finalizer: a bijection of 32 bits in which every input bit changes
    // about half of the output bits.
    static uint32_t Mistura(uint32_t x) {
        x ^= x >> 16;
        x *= 0x85EBCA6Bu;
        x ^= x >> 13;
        x *= 0xC2B2AE35u;
        x ^= x >> 16;
        return x;
    }

    // A step of a Weyl sequence, mixed: every state of 32 bits comes once in 2^32
    // draws, so each output of 32 bits does too.
    uint32_t Proximos32() {
        estado_ += 0x9E3779B9u;
        return Mistura(estado_);
    }

    uint32_t estado_ = 0;
};

// A step of -1 up to valores - 2: -1, 0, 1 from three values, -1, 0 from two.
inline int32_t SorteiaPasso(TGeradorAleatorio& gerador, uint32_t valores) {
    return static_cast<int32_t>(gerador.Sorteia(valores)) - 1;
}

}  // namespace tardomil
