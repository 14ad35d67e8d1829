// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "janela/janela.h"
#include "simulation/tarefa.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// The opponent phase of a planning cycle: every declared opponent advances by the
// velocity the planner and the animation used, then the behaviour chosen in the
// window (random, protector, attack, or none for uniform motion) picks its next
// velocity. alvoDoAtaque is the cell the attacking opponents steer for. A declared
// opponent that was never read raises the list-index error.
TTarefa<> MoveAdversarios(TJanela& janela, TArquivoDados& dados, const TEstado& alvoDoAtaque);

// Every declared opponent advances by its velocity; no behaviour runs (ball flight).
void AvancaAdversarios(TArquivoDados& dados);

}  // namespace tardomil
