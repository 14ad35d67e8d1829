// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "planner/variante.h"
#include "planner/verificacao_heuristica.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// The checker of heuristics on one search of a match, as the inspectors and the
// runner show it: the findings, each marked by its state on the field and told in a
// sentence, and a summary.
struct TVerificacaoDaBusca {
    TVerificacaoHeuristica Verificacao;
    // One sentence for each state not admissible, each move not consistent and each
    // state where an expression left the range of H; then, when there are any, one
    // for the states not decided and one when h* could not be worked out.
    std::vector<std::string> Achados;
    // "Heurística admissível e consistente nos 41 estados que a busca tocou."
    std::string Resumo;

    // Some state not admissible or some move not consistent.
    bool TemAchados() const { return !Verificacao.Admissivel() || !Verificacao.Consistente(); }
};

// Checks the heuristic of variante (the one the match planned with) on a recorded
// search. A search whose detail the record let go is not checked: its summary says so.
TVerificacaoDaBusca VerificaBusca(const TBuscaNaPartida& busca, const TVariantePlanejador& variante);

// The sentences of a check made of any search.
std::vector<std::string> FrasesDosAchados(const TVerificacaoHeuristica& verificacao);
std::string ResumoDaVerificacao(const TVerificacaoHeuristica& verificacao);

}  // namespace tardomil
