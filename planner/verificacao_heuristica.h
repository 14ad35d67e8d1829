// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "planner/custo_restante.h"
#include "planner/registro_busca.h"
#include "planner/variante.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// One state that a search held, as the checker of heuristics sees it.
struct TEstadoVerificado {
    TEstadoNoTempo Estado;
    double H = 0;
    // h*, the steps really left (TCustosRestantes); none beyond the bound or never.
    std::optional<int32_t> Restam;
    // The node on the goal cell that ends a search while the goal cell is the ball's:
    // one step past the kick position the heuristics aim at, so left unchecked.
    bool Final = false;
    // The pick whose expansion first held it (-1 for the start), and the pick that
    // took it from the open list (-1 when none did), as positions in the record.
    int32_t Gerado = -1;
    int32_t Escolhido = -1;
    // For an expression whose value H had to be made of (NaN, or outside 0 to
    // 10000): that value, and the goal cell it was measured to.
    std::optional<double> ValorForaDaFaixa;
    TEstado MedidoAte;
};

// A move of the search, from the state it expanded to a successor it kept or found
// held, by their positions in TVerificacaoHeuristica::Estados.
struct TMovimentoVerificado {
    size_t De = 0;
    size_t Para = 0;
};

// What the checker found in one recorded search: every state the search held with
// its H and h*, the states where H > h* (not admissible), the moves n -> n' where
// H(n) > 1 + H(n') (not consistent, each step costing 1), and the states where an
// expression left the range of H.
struct TVerificacaoHeuristica {
    // In the order the search first held them: the start, then each new successor.
    std::vector<TEstadoVerificado> Estados;
    // Every move of the search, in the order of the picks and of their successors.
    std::vector<TMovimentoVerificado> Movimentos;
    std::vector<size_t> NaoAdmissiveis;                  // positions in Estados
    std::vector<TMovimentoVerificado> Inconsistentes;    // among Movimentos
    std::vector<size_t> ForaDaFaixa;                     // positions in Estados
    // States with H above LimitePassos + 1 whose h* lies beyond the bound: neither
    // found admissible nor not.
    std::vector<size_t> NaoDecididos;
    // False when the search spread too far for h* (TCustosRestantes::Calculado):
    // then only consistency was checked.
    bool CustosCalculados = true;

    bool Admissivel() const { return NaoAdmissiveis.empty(); }
    bool Consistente() const { return Inconsistentes.empty(); }
};

// Checks the heuristic of variante on the search that registro recorded, on the
// scene dados it searched (its robot, ball, goal cell, kick positions, opponents).
TVerificacaoHeuristica VerificaHeuristica(const TArquivoDados& dados, const TVariantePlanejador& variante,
                                          const TRegistroBusca& registro);

}  // namespace tardomil
