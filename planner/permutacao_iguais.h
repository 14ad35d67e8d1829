#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "planner/noh.h"

namespace tardomil {

// What the open list's quicksort does to a part whose keys are all equal: the order
// it leaves depends on the length alone (N2 N1 for two nodes, N3 N2 N1 for three,
// N3 N4 N1 N2 for four), so it is applied in one pass instead of by the sort's own
// exchanges and recursion. The same lengths come back sort after sort, so each
// pattern is kept once built, up to a bound on the memory they take.
class TPermutacaoIguais {
public:
    void Aplica(std::span<TNOH*> nos);

private:
    static constexpr size_t PosicoesGuardadas = size_t{1} << 22;

    const std::vector<int32_t>& Padrao(size_t quantos);
    static void Constroi(std::vector<int32_t>& origem, size_t quantos);

    std::vector<std::vector<int32_t>> padroes_;  // by length
    size_t posicoesGuardadas_ = 0;
    std::vector<TNOH*> copia_;
};

}  // namespace tardomil
