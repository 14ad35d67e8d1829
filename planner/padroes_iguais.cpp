// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/padroes_iguais.h"

#include <algorithm>

namespace tardomil {

// The two halves of n read the pattern of m = n div 2: the left half's position p
// holds entry n - 1 - s and the right half's holds m - 1 - s, with s the entry of
// the shorter pattern; the middle of an odd length stays where it was.
void TPadroesIguais::Aplica(TNOH** destino, TNOH* const* origem, std::ptrdiff_t inicio, std::ptrdiff_t passo,
                            std::ptrdiff_t n) {
    while (n > MaiorGuardado) {
        const std::ptrdiff_t m = n / 2;
        if (n % 2 == 1) destino[m] = origem[inicio + passo * m];
        Aplica(destino + (n - m), origem, inicio + passo * (m - 1), -passo, m);
        inicio += passo * (n - 1);
        passo = -passo;
        n = m;
    }
    if (n == 0) return;
    const Posicao* padrao = passo > 0 ? Padrao(n).data() : PadraoDeTras(n);
    TNOH* const* base = passo > 0 ? origem + inicio : origem + inicio - (n - 1);
    for (std::ptrdiff_t p = 0; p < n; ++p) destino[p] = base[padrao[p]];
}

TNOH* TPadroesIguais::TrocaOPrimeiro(TNOH** metade, std::ptrdiff_t h, TNOH* novo) {
    if (rascunho_.size() <= static_cast<size_t>(h)) rascunho_.resize(static_cast<size_t>(h) + 1);
    TNOH** rascunho = rascunho_.data();
    if (h >= MaiorGuardado) {
        Aplica(rascunho, metade, h - 1, -1, h);
        rascunho[h] = novo;
        Aplica(metade, rascunho, h, -1, h);
        return rascunho[0];
    }
    std::copy(metade, metade + h, rascunho);
    rascunho[h] = novo;
    const Posicao* troca = Troca(h).data();
    for (std::ptrdiff_t p = 0; p < h; ++p) metade[p] = rascunho[troca[p]];
    return rascunho[PadraoDeTras(h)[0]];
}

// With Q the pattern of M (PadraoDeTras(h)): M(Y)[i] is Y[Q[i]], and
// position i of Z is novo when i is h - 1, else M(Y)[i + 1].
const std::vector<TPadroesIguais::Posicao>& TPadroesIguais::Troca(std::ptrdiff_t h) {
    std::vector<Posicao>& troca = trocas_[static_cast<size_t>(h)];
    if (troca.empty()) {
        const Posicao* Q = PadraoDeTras(h);
        for (std::ptrdiff_t p = 0; p < h; ++p) troca.push_back(Q[p] == h - 1 ? static_cast<Posicao>(h) : Q[Q[p] + 1]);
    }
    return troca;
}

// Built in place from the shortest length up, as each step reads position p of the
// shorter pattern only to write positions p and p + (n - m) of the longer one; the
// pattern for reading backwards follows.
void TPadroesIguais::Constroi(std::vector<Posicao>& origem, size_t quantos) {
    std::array<int32_t, 64> comprimentos{};
    size_t niveis = 0;
    for (auto n = static_cast<int32_t>(quantos); n > 1; n /= 2) comprimentos[niveis++] = n;
    origem.reserve(2 * quantos);
    origem.resize(quantos);
    origem[0] = 0;
    while (niveis > 0) {
        const int32_t n = comprimentos[--niveis];
        const int32_t m = n / 2;
        const int32_t inicioDireita = n - m;
        for (int32_t p = 0; p < m; ++p) {
            const int32_t s = origem[static_cast<size_t>(p)];
            origem[static_cast<size_t>(p)] = static_cast<Posicao>(n - 1 - s);
            origem[static_cast<size_t>(inicioDireita + p)] = static_cast<Posicao>(m - 1 - s);
        }
        if (n % 2 == 1) origem[static_cast<size_t>(m)] = static_cast<Posicao>(m);
    }
    for (size_t p = 0; p < quantos; ++p) origem.push_back(static_cast<Posicao>(quantos - 1 - origem[p]));
}

}  // namespace tardomil
