#include "planner/padroes_iguais.h"

#include <array>

namespace tardomil {

const std::vector<int32_t>& TPadroesIguais::Padrao(size_t quantos) {
    if (padroes_.size() <= quantos) padroes_.resize(quantos + 1);
    std::vector<int32_t>& padrao = padroes_[quantos];
    if (padrao.empty()) {
        if (posicoesGuardadas_ + quantos > PosicoesGuardadas) {
            for (std::vector<int32_t>& p : padroes_) std::vector<int32_t>().swap(p);
            posicoesGuardadas_ = 0;
        }
        Constroi(padrao, quantos);
        posicoesGuardadas_ += quantos;
    }
    return padrao;
}

// On equal keys the quicksort exchanges the whole part end for end, stops with two
// halves of length m = n div 2 on either side of the middle (which stays put when n
// is odd), and sorts each half the same way. So the pattern for n comes from the
// pattern for m. It is built in place from the shortest length up, as each step
// reads position p of the shorter pattern only to write positions p and p + (n - m)
// of the longer one.
void TPadroesIguais::Constroi(std::vector<int32_t>& origem, size_t quantos) {
    std::array<int32_t, 64> comprimentos{};
    size_t niveis = 0;
    for (auto n = static_cast<int32_t>(quantos); n > 1; n /= 2) comprimentos[niveis++] = n;
    origem.resize(quantos);
    origem[0] = 0;
    while (niveis > 0) {
        const int32_t n = comprimentos[--niveis];
        const int32_t m = n / 2;
        const int32_t inicioDireita = n - m;
        for (int32_t p = 0; p < m; ++p) {
            const int32_t s = origem[static_cast<size_t>(p)];
            origem[static_cast<size_t>(p)] = n - 1 - s;
            origem[static_cast<size_t>(inicioDireita + p)] = m - 1 - s;
        }
        if (n % 2 == 1) origem[static_cast<size_t>(m)] = m;
    }
}

}  // namespace tardomil
