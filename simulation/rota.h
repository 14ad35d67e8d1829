// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "planner/busca_a.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// The route that the last search left, by what the robot can do with it.
enum class TipoDeRota {
    SemPasso,  // no route, or the robot already stands on Objetivo
    UmPasso,   // the next cell is Objetivo itself
    VariosPassos,
};

TipoDeRota TipoDaRota(const TBuscaA& busca);

// The cells of the route the last search found, from the robot's cell to the goal
// cell; empty when it found none. Needs no forward links.
std::vector<TEstado> CelulasDaRota(const TBuscaA& busca);

// The route of the last search, linked forward: the only place where the nodes'
// Proximo links are written, and through which the match and the drawing read them.
// It stays valid as long as the planner's nodes do (until its next search).
class TRota {
public:
    // Writes Proximo on every node of the route but its last, from the end back.
    explicit TRota(TBuscaA& busca);

    TipoDeRota Tipo() const { return tipo_; }
    // The route's first node, on the robot's own cell; nullptr without a route.
    const TNOH* Inicio() const { return inicio_; }
    // The node on the goal cell; nullptr without a route.
    const TNOH* Final() const { return final_; }
    // The robot's next node (the start's Proximo); nullptr without a step.
    const TNOH* Passo() const { return tipo_ == TipoDeRota::SemPasso ? nullptr : inicio_->Proximo; }

    // The cells strictly between the robot and the goal cell, from the goal back.
    template <typename Visita>
    void ParaCadaCelulaIntermediaria(Visita visita) const {
        if (!final_) return;
        for (const TNOH* noh = final_->Pai; noh && noh->Pai; noh = noh->Pai) visita(*noh->Estado);
    }

private:
    TipoDeRota tipo_;
    const TNOH* inicio_ = nullptr;
    const TNOH* final_ = nullptr;
};

// Moves the robot onto the route's next cell and returns that node (Passo). A route
// without a step leaves the robot where it is and returns nullptr.
const TNOH* AvancaRobo(const TRota& rota, TArquivoDados& dados);

}  // namespace tardomil
