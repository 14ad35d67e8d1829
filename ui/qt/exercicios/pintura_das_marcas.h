// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>

#include "exercicios/vista_questao.h"

class QPainter;

namespace tardomil {

// A mark of a question's view over a cell of the inspector's field, each kind with a
// shape of its own so that several on one cell stay apart: frames at three depths
// (the question's outermost, the answer's dashed, the pick's), a ring, a cross, a
// diamond and two sizes of dot. The legend draws the same on a cell of its own.
void DesenhaMarca(QPainter& pintor, const QRect& celula, TipoMarca tipo);

}  // namespace tardomil
