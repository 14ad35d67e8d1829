/*
 * Walks the Pai links back from NohFinal, copying each state, then reverses them into travel
 * order.
 */
#include "runner/celulas_da_rota.h"

#include <algorithm>

namespace tardomil {

std::vector<TEstado> CelulasDaRota(const TBuscaA& busca) {
    std::vector<TEstado> rota;
    for (const TNOH* noh = busca.NohFinal; noh != nullptr; noh = noh->Pai) rota.push_back(*noh->Estado);
    std::reverse(rota.begin(), rota.end());
    return rota;
}

}  // namespace tardomil
