// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "planner/noh.h"

namespace tardomil {

// What the open list's quicksort does to a part whose keys are all equal depends on
// the length alone: two nodes come out as N2 N1, three as N3 N2 N1, four as
// N3 N4 N1 N2. On n equal keys it exchanges the whole part end for end, stops with
// two halves of length m = n div 2 on either side of the middle (which stays put
// when n is odd), and sorts each half the same way.
class TPadroesIguais {
public:
    // Writes to destino[0, n) the n nodes origem[inicio + passo * i], i from 0 to
    // n - 1, in the order that quicksort leaves them.
    void Aplica(TNOH** destino, TNOH* const* origem, std::ptrdiff_t inicio, std::ptrdiff_t passo, std::ptrdiff_t n);

    // M(Y) is that order for Y read backwards. The h nodes of metade, h >= 1, are Y:
    // returns M(Y)[0] and writes over metade M(Z), Z being the rest of M(Y) followed
    // by novo. This is what becomes of half of a run of equal keys that the quicksort
    // left rearranged when the run loses its head or gains a node.
    TNOH* TrocaOPrimeiro(TNOH** metade, std::ptrdiff_t h, TNOH* novo);

private:
    // Patterns are kept for short lengths only; a longer part is split into its
    // halves, which keeps the memory small however long the open list grows.
    static constexpr std::ptrdiff_t MaiorGuardado = 256;

    // Padrao(n)[p] is the position before the sort of the node that ends at position p,
    // and Padrao(n)[n + p] is n - 1 less that position: reading backwards from the last
    // position is then reading forwards from the first. A position fits in one byte
    // below MaiorGuardado, which keeps the patterns a search reads again and again
    // small enough to stay in the cache.
    using Posicao = uint8_t;
    static_assert(MaiorGuardado <= 256);
    const std::vector<Posicao>& Padrao(std::ptrdiff_t n) {
        std::vector<Posicao>& padrao = padroes_[static_cast<size_t>(n)];
        if (padrao.empty()) Constroi(padrao, static_cast<size_t>(n));
        return padrao;
    }
    const Posicao* PadraoDeTras(std::ptrdiff_t n) { return Padrao(n).data() + n; }
    static void Constroi(std::vector<Posicao>& origem, size_t quantos);

    // Troca(h)[p], h below MaiorGuardado, is the position in [Y, novo] of the node that
    // TrocaOPrimeiro writes at position p: the two orders in one step.
    const std::vector<Posicao>& Troca(std::ptrdiff_t h);

    std::array<std::vector<Posicao>, MaiorGuardado + 1> padroes_;
    std::array<std::vector<Posicao>, MaiorGuardado> trocas_;
    // [Y, novo] while metade is written over, or M(Y) and novo for the longer halves,
    // which take the two orders one after the other; grows only.
    std::vector<TNOH*> rascunho_;
};

}  // namespace tardomil
