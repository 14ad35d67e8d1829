// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "runner/opcoes_simulador.h"

namespace tardomil {

// tardomil-sim --exercicio N: plays the scenario's match and writes, on standard
// output, an exercise of N next-pick questions drawn by the seed from its searches.
// Returns the exit status: 2 when the file cannot be read or the match has too few
// picks to ask.
int ExecutaExercicio(const OpcoesSimulador& opcoes);

// tardomil-sim --corrigir EXERCICIO RESULTADO...: plays the exercise's match again,
// grades every result file against it and prints the class's table (and with --csv
// its gradebook). A result that is malformed, made for another exercise or edited is
// refused on standard error and left out. Returns 2 when the exercise could not be
// used or a result was refused, 0 otherwise.
int ExecutaCorrecao(const OpcoesSimulador& opcoes);

}  // namespace tardomil
