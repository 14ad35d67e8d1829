// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPolygonF>
#include <QRect>
#include <cstdint>

#include "inspecao/vista_celula.h"

class QPainter;

namespace tardomil {

// The ground of a cell and what covers it whole: field, goal or margin, then the node
// of the time layer or the heat.
void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo);
// What stands on a cell, each mark where the model's drawing of a cell puts it (the
// dashed ring of an opponent at t + 1 around the discs).
void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor);
// A line through the centres of cells: the final route (lime, thick) or the path to
// the current pick (blue, dashed).
void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota);

}  // namespace tardomil
