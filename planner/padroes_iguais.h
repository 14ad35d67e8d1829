#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tardomil {

// What the open list's quicksort does to a part whose keys are all equal depends on
// the length alone: two nodes come out as N2 N1, three as N3 N2 N1, four as
// N3 N4 N1 N2. Padrao(n)[p] is the position before the sort of the node that ends at
// position p. The same lengths come back sort after sort, so each pattern is kept
// once built, up to a bound on the memory they take.
class TPadroesIguais {
public:
    const std::vector<int32_t>& Padrao(size_t quantos);

private:
    static constexpr size_t PosicoesGuardadas = size_t{1} << 22;

    static void Constroi(std::vector<int32_t>& origem, size_t quantos);

    std::vector<std::vector<int32_t>> padroes_;  // by length
    size_t posicoesGuardadas_ = 0;
};

}  // namespace tardomil
