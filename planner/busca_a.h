// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "planner/limite_busca.h"
#include "planner/noh.h"
#include "planner/registro_busca.h"
#include "planner/variante.h"
#include "world/arquivo_dados.h"

namespace tardomil {

class TNucleoBusca;

// The route planner: a best-first search over cells at time indexes, from the
// robot to Objetivo, avoiding the cells where the opponents are predicted to be.
class TBuscaA {
public:
    static constexpr int32_t LimiteBuscaPadrao = tardomil::LimiteBuscaPadrao;
    int32_t LimiteBusca = LimiteBuscaPadrao;
    // The heuristic and what the search knows of the opponents; the program's own
    // unless a front end asks for another to compare.
    TVariantePlanejador Variante;

    // The node on the goal cell found by the last search, or nullptr. It and the
    // nodes reached from it stay valid until the next Busca or the planner's end.
    TNOH* NohFinal = nullptr;

    // Called with every node taken from the open list, once it stands in the closed
    // list and before it is expanded.
    std::function<void(const TNOH&)> AoEscolher;

    // When set, each Busca empties it and writes the search into it pick by pick.
    TRegistroBusca* Registro = nullptr;

    // Runs one search on the scenario; true when the goal cell was reached.
    bool Busca(TArquivoDados& dados);

    // Nodes taken from the open list by the last search.
    int32_t Escolhas() const;

    // The nodes of the last search: generated, kept and not taken, in the open list's
    // order; and taken, in the order taken.
    std::span<TNOH* const> Abertos() const;
    std::span<TNOH* const> Fechados() const;

    // Manhattan distance from the cell to the nearest kick position, at most 10000.
    static double Heuristica(const TEstado& celula, const TListaAlvos& alvos);

    TBuscaA();
    ~TBuscaA();
    TBuscaA(const TBuscaA&) = delete;
    TBuscaA& operator=(const TBuscaA&) = delete;

private:
    std::unique_ptr<TNucleoBusca> nucleo_;
};

}  // namespace tardomil
