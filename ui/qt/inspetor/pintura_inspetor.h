// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPolygonF>
#include <QRect>
#include <cstdint>

#include "inspecao/vista_celula.h"

class QPainter;

namespace tardomil {

// The inspector's own colours, apart from the main field's eleven.
namespace CorDoInspetor {
inline const QColor Fechado{240, 140, 0};         // a node already picked
inline const QColor Aberto{255, 228, 92};         // a node waiting in the open list
inline const QColor EscolhaAtual{255, 0, 255};    // the pick the player stands on
inline const QColor Alvo{255, 255, 255};          // a kick position, white on any ground
inline const QColor Margem{150, 150, 150};        // cells off the field
inline const QColor Caminho{0, 60, 200};          // the path from the start to the pick
inline const QColor Mantido{0, 150, 0};           // a candidate kept
inline const QColor Repetido{110, 110, 110};      // a candidate that repeats a state
inline const QColor Recusado{220, 0, 0};          // a candidate refused
inline const QColor CalorPouco{255, 245, 200};    // one pick on the cell
inline const QColor CalorMuito{140, 0, 40};       // the most picked cell
inline const QColor NaoAdmissivel{110, 0, 190};   // H above the steps really left
inline const QColor NaoConsistente{0, 150, 190};  // H falling by more than the step
}  // namespace CorDoInspetor

// How many picks fell on a cell, as a colour from pale to dark on the model's scale;
// and the colour at a share of that scale, from 0 to 1.
QColor CorDoCalor(int32_t calor, int32_t calorMaximo);
QColor CorDaParteDoCalor(double parte);

// The short mark of a candidate's fate: "✓" kept, "=" repeat, "A" arrival, "C"
// crossing, "B" ball.
QString MarcaDoDestino(DestinoCandidato destino);

// The ground of a cell and what covers it whole: field, goal or margin, then the node
// of the time layer or the heat.
void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo);
// What stands on a cell, each in a place of its own so that none hides another at any
// size: the opponents, goalkeeper, ball and robot as outlined discs in the middle (the
// dashed ring of an opponent at t + 1 around them), the kick position in the upper
// left corner, the candidate's fate in the upper right, the checker's findings as
// triangles at the top's middle, the waits in the lower left, F in the lower right
// (below a certain size only for the current pick's node), and the frames along the edge.
void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor);
// A line through the centres of cells: the final route (lime, thick) or the path to
// the current pick (blue, dashed).
void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota);

}  // namespace tardomil
