// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPolygonF>
#include <QRect>
#include <cstdint>

#include "inspecao/desenho_inspetor.h"
#include "inspecao/vista_celula.h"
#include "ui/qt/comum/cor_qt.h"

class QPainter;

namespace tardomil {

// The inspector's own colours (inspecao/desenho_inspetor.h) as Qt colours.
namespace CorDoInspetor {
inline const QColor Fechado = CorQt(CoresDoInspetor::Fechado);
inline const QColor Aberto = CorQt(CoresDoInspetor::Aberto);
inline const QColor EscolhaAtual = CorQt(CoresDoInspetor::EscolhaAtual);
inline const QColor Alvo = CorQt(CoresDoInspetor::Alvo);
inline const QColor Margem = CorQt(CoresDoInspetor::Margem);
inline const QColor Caminho = CorQt(CoresDoInspetor::Caminho);
inline const QColor Mantido = CorQt(CoresDoInspetor::Mantido);
inline const QColor Repetido = CorQt(CoresDoInspetor::Repetido);
inline const QColor Recusado = CorQt(CoresDoInspetor::Recusado);
inline const QColor NaoAdmissivel = CorQt(CoresDoInspetor::NaoAdmissivel);
inline const QColor NaoConsistente = CorQt(CoresDoInspetor::NaoConsistente);
}  // namespace CorDoInspetor

// The ground of a cell and what covers it whole: field, goal or margin, then the node
// of the time layer or the heat.
void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo);
// What stands on a cell, each in a place of its own so that none hides another at any
// size: the opponents, goalkeeper, ball and robot as outlined discs in the middle (the
// dashed ring of an opponent at t + 1 around them), the kick position in the upper
// left corner, the candidate's fate in the upper right, the waits in the lower left,
// F in the lower right (below a certain size only for the current pick's node), and
// the frames along the edge.
void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor);
// A line through the centres of cells: the final route (lime, thick) or the path to
// the current pick (blue, dashed).
void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota);

}  // namespace tardomil
