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
inline const QColor CalorPouco{255, 245, 200};  // one pick on the cell
inline const QColor CalorMuito{140, 0, 40};     // the most picked cell
}  // namespace CorDoInspetor

// How many picks fell on a cell, as a colour from pale to dark.
QColor CorDoCalor(int32_t calor, int32_t calorMaximo);

// The ground and the node of a cell: field, goal, node of the time layer or heat,
// and the kick-position mark.
void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor, int32_t calorMaximo);
// What stands on a cell and the marks around it: opponent, goalkeeper, ball, robot,
// the search's goal cell, the route's cell at the layer, the current pick.
void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista);
// The route as a line through the centres of its cells.
void DesenhaRota(QPainter& pintor, const QPolygonF& centros, int lado);

}  // namespace tardomil
