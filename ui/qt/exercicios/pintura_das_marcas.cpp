// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/exercicios/pintura_das_marcas.h"

#include <QPainter>
#include <algorithm>

#include "exercicios/campo_da_questao.h"
#include "ui/qt/comum/cor_qt.h"

namespace tardomil {

namespace {

// Strokes a frame that stays wholly inside the cell. It changes only the width and style of the
// pen already set, so the colour and the mitred corners come from DesenhaMarca, whose save and
// restore also undo the change.
void Moldura(QPainter& pintor, const QRectF& celula, double largura, double recuo, Qt::PenStyle estilo) {
    QPen caneta = pintor.pen();
    caneta.setWidthF(largura);
    caneta.setStyle(estilo);
    pintor.setPen(caneta);
    // QPainter centres a pen on its path, so the path moves in by half a width more than the gap.
    // In a 36-pixel cell the pen is 4 wide; the answer's gap of 4 puts the path at 6 and the
    // stroke from 4 to 8.
    const double meio = recuo + largura / 2;
    pintor.drawRect(celula.adjusted(meio, meio, -meio, -meio));
}

}  // namespace

void DesenhaMarca(QPainter& pintor, const QRect& celula, TipoMarca tipo) {
    const QRectF area(celula);
    const double lado = area.width();
    // Never thinner than 2 pixels: a cell of 27 gives 3, while any of 18 or less gives 2.
    const double largura = std::max(2.0, lado / 9);
    const QPointF centro = area.center();
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.setBrush(Qt::NoBrush);
    pintor.setPen(QPen(CorQt(CorDaMarca(tipo)), largura, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The frames start 0, 1 and 2 widths in, so they lie side by side instead of covering one
    // another when a cell has all three.
    switch (tipo) {
        case TipoMarca::Pergunta: Moldura(pintor, area, largura, 0, Qt::SolidLine); break;
        case TipoMarca::Resposta: Moldura(pintor, area, largura, largura, Qt::DashLine); break;
        case TipoMarca::Escolha: Moldura(pintor, area, largura, 2 * largura, Qt::SolidLine); break;
        case TipoMarca::MenorF: pintor.drawEllipse(centro, lado * 0.3, lado * 0.3); break;
        case TipoMarca::Adversario: {
            const double braco = lado * 0.3;
            pintor.drawLine(centro + QPointF(-braco, -braco), centro + QPointF(braco, braco));
            pintor.drawLine(centro + QPointF(-braco, braco), centro + QPointF(braco, -braco));
            break;
        }
        case TipoMarca::PosicaoChute: {
            const double r = lado * 0.32;
            pintor.drawPolygon(QPolygonF{centro + QPointF(0, -r), centro + QPointF(r, 0), centro + QPointF(0, r),
                                         centro + QPointF(-r, 0)});
            break;
        }
        case TipoMarca::Caminho:
        case TipoMarca::Rota: {
            const double r = lado * (tipo == TipoMarca::Rota ? 0.16 : 0.1);
            // The dots are filled, with a thin black outline in place of the wide coloured pen,
            // and differ in size: in a 36-pixel cell the radius is 5.76 for Rota and 3.6 for
            // Caminho.
            pintor.setPen(QPen(Qt::black, 1));
            pintor.setBrush(CorQt(CorDaMarca(tipo)));
            pintor.drawEllipse(centro, r, r);
            break;
        }
    }
    pintor.restore();
}

}  // namespace tardomil
