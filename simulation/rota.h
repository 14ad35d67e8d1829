#pragma once
#include "planner/busca_a.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// The route that the last search left, by what the robot can do with it.
enum class TipoDeRota {
    SemPasso,     // no route, or the robot already stands on Objetivo
    UmPasso,      // the next cell is Objetivo itself
    VariosPassos,
};

TipoDeRota TipoDaRota(const TBuscaA& busca);

// The first node of the route that ends at noh: the one without a Pai.
TNOH& NohInicial(TNOH& noh);

// Moves the robot onto the route's second cell and returns that node (Passo). The
// forward links must have been written by mostraResultado. A route without a step
// leaves the robot where it is and returns nullptr.
TNOH* AvancaRobo(const TBuscaA& busca, TArquivoDados& dados);

}  // namespace tardomil
