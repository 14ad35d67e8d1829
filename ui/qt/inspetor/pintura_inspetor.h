// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPolygonF>
#include <QRect>
#include <cstdint>

#include "inspecao/modelo_inspetor.h"

class QPainter;

namespace tardomil {

// The inspector's own colours, apart from the main field's eleven.
namespace CorDoInspetor {
inline const QColor Fechado{240, 140, 0};       // a node already picked
inline const QColor Aberto{255, 228, 92};       // a node waiting in the open list
inline const QColor EscolhaAtual{255, 0, 255};  // the pick the player stands on
inline const QColor Alvo{255, 215, 0};          // a kick position
inline const QColor Margem{150, 150, 150};      // cells off the field
inline const QColor Caminho{0, 60, 200};        // the path from the start to the pick
inline const QColor Mantido{0, 170, 0};         // a candidate kept
inline const QColor Recusado{220, 0, 0};        // a candidate refused
inline const QColor CalorPouco{255, 245, 200};  // one pick on the cell
inline const QColor CalorMuito{140, 0, 40};     // the most picked cell
}  // namespace CorDoInspetor

// How many picks fell on a cell, as a colour from pale to dark.
QColor CorDoCalor(int32_t calor, int32_t calorMaximo);

// The short mark of a candidate's fate: "✓" kept, "=" repeat, "A" arrival, "C"
// crossing, "B" ball.
QString MarcaDoDestino(DestinoCandidato destino);

// The ground and the node of a cell: field, goal or margin, node of the time layer
// (with F in the lower right corner) or heat, and the kick-position mark (upper left).
void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo);
// What stands on a cell, each in its own place so that none hides another: the
// opponents and the robot or ball as outlined discs, the candidate's mark in the
// upper right corner, waits in the lower left, and the frames around.
void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista);
// A line through the centres of cells: the final route (lime, thick) or the path to
// the current pick (blue, thin).
void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota);

}  // namespace tardomil
