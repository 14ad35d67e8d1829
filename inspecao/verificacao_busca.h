// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "planner/variante.h"
#include "planner/verificacao_heuristica.h"
#include "simulation/registro_partida.h"

namespace tardomil {

enum class TipoDoAchado : uint8_t { NaoAdmissivel, NaoConsistente, ForaDaFaixa };

// Where a finding stands in the inspector: its state, on a cell at a time layer (for a
// move not consistent, the state it leaves), and the pick that shows it: the one that
// took the state from the open list, or else the one whose expansion held it.
struct TLugarDoAchado {
    TipoDoAchado Tipo = TipoDoAchado::NaoAdmissivel;
    TEstadoNoTempo Estado;
    int32_t Escolha = 0;
};

// The checker of heuristics on one search of a match, as the inspectors and the
// runner show it: the findings, each marked by its state on the field and told in a
// sentence, and a summary.
struct TVerificacaoDaBusca {
    TVerificacaoHeuristica Verificacao;
    // One sentence for each state not admissible, each move not consistent and each
    // state where an expression left the range of H; then, when there are any, one
    // for the states not decided and one when h* could not be worked out.
    std::vector<std::string> Achados;
    // Where the first of them stand, one each: all but the closing ones on the states
    // not decided and on h* not worked out.
    std::vector<TLugarDoAchado> Lugares;
    // "Heurística admissível e consistente nos 41 estados que a busca tocou."
    std::string Resumo;

    // Some state not admissible or some move not consistent.
    bool TemAchados() const { return !Verificacao.Admissivel() || !Verificacao.Consistente(); }
};

// Checks the heuristic of variante (the one the match planned with) on a recorded
// search. A search whose detail the record let go is not checked: its summary says so.
TVerificacaoDaBusca VerificaBusca(const TBuscaNaPartida& busca, const TVariantePlanejador& variante);

// The sentences of a check made of any search, and where the findings stand.
std::vector<std::string> FrasesDosAchados(const TVerificacaoHeuristica& verificacao);
std::vector<TLugarDoAchado> LugaresDosAchados(const TVerificacaoHeuristica& verificacao);
std::string ResumoDaVerificacao(const TVerificacaoHeuristica& verificacao);

}  // namespace tardomil
