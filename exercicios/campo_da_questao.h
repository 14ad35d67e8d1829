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

// What a mark draws over a cell of lado pixels, in pixels from its upper left corner,
// over everything the cell draws: frames along the edge for the question's node, the
// answer and the pick (each inside the one before, so that all three show on one
// cell), a ring for a node of least F, a cross for the refusing opponent, a diamond
// for the kick position, a dot for the path and a larger one for the route.
std::vector<TFormaNaCelula> FormasDaMarca(TipoMarca tipo, double lado);

}  // namespace tardomil
