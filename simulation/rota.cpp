// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/rota.h"

#include <algorithm>

namespace tardomil {

TipoDeRota TipoDaRota(const TBuscaA& busca) {
    const TNOH* final = busca.NohFinal;
    // The start node is the one without a Pai, so a goal node lacking one means there is nothing
    // to walk.
    if (!final || !final->Pai) return TipoDeRota::SemPasso;
    return final->Pai->Pai ? TipoDeRota::VariosPassos : TipoDeRota::UmPasso;
}

std::vector<TEstado> CelulasDaRota(const TBuscaA& busca) {
    std::vector<TEstado> celulas;
    // Pai links lead from the goal back to the start, so the cells are gathered in that order and
    // reversed once.
    for (const TNOH* noh = busca.NohFinal; noh; noh = noh->Pai) celulas.push_back(*noh->Estado);
    std::reverse(celulas.begin(), celulas.end());
    return celulas;
}

TRota::TRota(TBuscaA& busca) : tipo_(TipoDaRota(busca)), final_(busca.NohFinal) {
    if (!busca.NohFinal) return;
    TNOH* noh = busca.NohFinal;
    // For a route A, B, C this sets B's Proximo to C, then A's to B, and stops on A, which becomes
    // inicio_.
    for (; noh->Pai; noh = noh->Pai) noh->Pai->Proximo = noh;
    inicio_ = noh;
}

const TNOH* AvancaRobo(const TRota& rota, TArquivoDados& dados) {
    const TNOH* passo = rota.Passo();
    if (passo) dados.Robo = *passo->Estado;
    return passo;
}

}  // namespace tardomil
