// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/caminho.h"

#include <algorithm>

namespace tardomil {

// Walks the parent links back from the pick and reverses the result; an index outside the recorded
// picks, such as -1, gives an empty path.
std::vector<TEstado> CaminhoAte(const TRegistroBusca& busca, int32_t escolha) {
    std::vector<TEstado> caminho;
    // A parent always comes before its child, so the walk ends within escolha + 1 links.
    for (int32_t i = escolha; i >= 0 && i < static_cast<int32_t>(busca.Escolhas.size());) {
        const TEscolhaRegistrada& atual = busca.Escolhas[static_cast<size_t>(i)];
        caminho.push_back(atual.Noh.Celula);
        // A parent index not below its child's would send the walk round in circles, so it ends
        // here.
        if (atual.Pai >= i) break;
        i = atual.Pai;
    }
    std::reverse(caminho.begin(), caminho.end());
    return caminho;
}

// A run of waits grows the last entry, which the step before has just added: the path A A A B B
// gives A with 2 steps and B with 1.
std::vector<TParadaNoCaminho> EsperasDe(const std::vector<TEstado>& caminho) {
    std::vector<TParadaNoCaminho> esperas;
    for (size_t i = 1; i < caminho.size(); ++i) {
        if (caminho[i] != caminho[i - 1]) continue;
        if (i >= 2 && caminho[i - 1] == caminho[i - 2])
            ++esperas.back().Passos;
        else
            esperas.push_back({caminho[i], 1});
    }
    return esperas;
}

int32_t PassosDeEspera(const std::vector<TEstado>& caminho) {
    int32_t passos = 0;
    for (const TParadaNoCaminho& espera : EsperasDe(caminho)) passos += espera.Passos;
    return passos;
}

}  // namespace tardomil
