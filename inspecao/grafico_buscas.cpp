// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/grafico_buscas.h"

#include <algorithm>
#include <cstdlib>

#include "idioma/idioma.h"
#include "inspecao/cores_inspetor.h"

namespace tardomil {

// An exhausted search leaves the switch and takes the return below it, which also gives every path
// through the function a value.
std::string_view NomeDoDesfecho(FimDaBusca fim) {
    switch (fim) {
        case FimDaBusca::Rota: return Tr("Rota");
        case FimDaBusca::Limite: return Tr("Sem rota: limite");
        case FimDaBusca::Esgotada: break;
    }
    return Tr("Sem rota: lista aberta vazia");
}

// The route's lime a shade darker, as a bar on a white ground.
TColor CorDoDesfecho(FimDaBusca fim) {
    switch (fim) {
        case FimDaBusca::Rota: return Rgb(0, 196, 0);
        case FimDaBusca::Limite: return clRed;
        case FimDaBusca::Esgotada: break;
    }
    return clPurple;
}

// Tries steps 1, 2, 5, 10, 20, 50 and so on until five of them cover the maximum, then rounds the
// maximum up to a whole step. For 37, step 5 covers 25 and is too small, step 10 covers 50, and
// the top is (37 + 9) / 10 * 10 = 40. A maximum of 0 or less is taken as 1.
TEixoDasEscolhas EixoDasEscolhas(int32_t maximo) {
    maximo = std::max(maximo, 1);
    for (int64_t base = 1;; base *= 10)
        for (const int64_t fator : {1, 2, 5}) {
            const int64_t passo = base * fator;
            if (passo * 5 < maximo) continue;
            return {passo, (maximo + passo - 1) / passo * passo};
        }
}

// With 10 searches, 3 bars to a label and search 4 chosen, the candidates are 0, 3, 6 and 9.
// Searches 3 and 6 lie closer than 3 bars to the chosen one and are dropped, so the result is 4,
// 0, 9.
std::vector<int32_t> BuscasRotuladas(int32_t total, int32_t barrasPorRotulo, int32_t escolhida) {
    const int32_t salto = std::max(barrasPorRotulo, 1);
    std::vector<int32_t> buscas;
    const bool comEscolhida = escolhida >= 0 && escolhida < total;
    if (comEscolhida) buscas.push_back(escolhida);
    for (int32_t busca = 0; busca < total; busca += salto)
        if (!comEscolhida || std::abs(busca - escolhida) >= salto) buscas.push_back(busca);
    return buscas;
}

}  // namespace tardomil
