// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>

#include "planner/alvos_distintos.h"
#include "planner/expressao_heuristica.h"
#include "planner/variante.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// Where an expression's H came from: the goal cell that gave the least value, and
// that value before HDoValor made an H of it.
struct TOrigemDoH {
    double H = 10000;
    double Valor = 10000;
    TEstado Destino;
};

// The H of a node under a planner variant, for one scene: what the search writes in
// every node and what the checker of heuristics reads again, from one definition.
class TMedidaHeuristica {
public:
    // Takes the kick positions and the goal cells of dados, in the memory of the
    // scene before.
    void Prepara(const TArquivoDados& dados, const TVariantePlanejador& variante);

    // H of the cell at time index t. Defined here: the search measures every new node.
    template <TipoHeuristica Heuristica>
    double Mede(const TEstado& celula, int32_t t) const {
        if constexpr (Heuristica == TipoHeuristica::Manhattan) return static_cast<double>(alvos_.Distancia(celula));
        if constexpr (Heuristica == TipoHeuristica::Chebyshev)
            return static_cast<double>(destinos_.DistanciaRei(celula));
        if constexpr (Heuristica == TipoHeuristica::Expressao) return Origem(celula, t).H;
        return 0;
    }
    // The same for the variant given to Prepara.
    double Mede(const TEstado& celula, int32_t t) const;

    // The expression's least value over the goal cells; none when there is no goal
    // cell, and then H is 10000 as for every heuristic.
    TOrigemDoH Origem(const TEstado& celula, int32_t t) const;

    // Whether the cell is a kick position, which the rule on entering the ball's cell
    // asks. The program's H is 0 exactly there; no other heuristic need be.
    bool PosicaoDeChute(const TEstado& celula) const { return alvos_.Distancia(celula) == 0; }

private:
    TipoHeuristica tipo_ = TipoHeuristica::Manhattan;
    std::shared_ptr<const TExpressaoHeuristica> expressao_;
    TAlvosDistintos alvos_;
    TAlvosDistintos destinos_;
};

}  // namespace tardomil
