// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

#include "janela/janela.h"
#include "simulation/gerador_aleatorio.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// Keeps attacking opponents apart: for every ordered pair (a, b), in index order, a is
// redrawn while its next cell is b's. Done as plain nested loops after each attacker's
// update, a crowd of thousands of opponents would take hours per cycle; here the
// opponents are indexed by their next cell and only the pairs that clash are visited,
// in the same order and with the same draws as the nested loops.
class TSeparacaoAtaque {
public:
    // Indexes every declared opponent; one that was never read raises the list-index error.
    explicit TSeparacaoAtaque(TArquivoDados& dados);

    // To be called whenever an opponent's cell or velocity may have changed.
    void Atualiza(int32_t indice);

    // One full pass over the ordered pairs.
    void SeparaPares(TJanela& janela, TGeradorAleatorio& gerador);

private:
    using Celula = uint64_t;

    Celula CelulaSeguinte(int32_t indice) const;
    void Coloca(int32_t indice);
    void Retira(int32_t indice);

    TArquivoDados& dados_;
    std::vector<Celula> celulaDe_;
    std::unordered_map<Celula, std::set<int32_t>> porCelula_;
    std::set<int32_t> emConflito_;  // opponents whose next cell another one shares
};

}  // namespace tardomil
