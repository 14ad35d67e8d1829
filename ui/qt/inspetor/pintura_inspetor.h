// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <cstdint>
#include <vector>

#include "inspecao/desenho_celula.h"

class QPainter;

namespace tardomil {

// The shapes of inspecao/desenho_celula.h on that cell, in their order.
void DesenhaFormas(QPainter& pintor, const QRect& celula, const std::vector<TFormaNaCelula>& formas);
void DesenhaForma(QPainter& pintor, const QRect& celula, const TFormaNaCelula& forma);
// A cell's ground and what covers it whole, and what stands on it.
void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo);
void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor);
// A line through the centres of cells: the final route or the path to the current pick.
void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota);
// The pen of a line over the grid.
QPen Caneta(const TTracoNaGrade& traco, bool redondo = false);

}  // namespace tardomil
