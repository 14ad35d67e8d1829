// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "exercicios/vista_questao.h"
#include "inspecao/desenho_celula.h"
#include "inspecao/vista_celula.h"
#include "janela/cores.h"

namespace tardomil {

// How a front end draws the inspector's field while a question is asked or its answer
// told, so that the window and the page hide the same and mark alike.

// The cell as the question lets it be seen: without the nodes when the values are
// hidden (each node writes its F), without the moves' fates when those are.
TVistaCelula CelulaNaQuestao(const TVistaCelula& celula, const TVistaDaQuestao& vista);

// Whether hovering over a cell may describe it: the description tells each node's G,
// H and F and each move's fate.
bool DescreveCelulasNaQuestao(const TVistaDaQuestao& vista);

// The marks of the view that belong to that time layer (a mark of every layer
// included), in the view's order.
std::vector<TMarcaCampo> MarcasNaCamada(const TVistaDaQuestao& vista, int32_t tempo);

// Each kind of mark's colour, distinct from the inspector's nodes and from one another.
TColor CorDaMarca(TipoMarca tipo);

// A mark over a cell of lado pixels, each kind with a shape of its own so that several
// on one cell stay apart: frames at three depths (the question's outermost, the
// answer's dashed, the pick's), a ring, a cross, a diamond and two sizes of dot. The
// legend draws the same on a cell of its own.
std::vector<TFormaNaCelula> FormasDaMarca(TipoMarca tipo, double lado);

}  // namespace tardomil
