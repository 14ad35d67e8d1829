/*
 * Paints the inspector's field one cell at a time, in two passes: DesenhaFundo covers the whole
 * square with ground, node or heat, and DesenhaFrente then adds pieces and borders, so the order
 * of the two matters. DesenhaRota draws across cells and takes points already in the painter's
 * coordinates. Sizes derive from the cell's own, so the same code serves the field and the
 * legend's samples. The functions leave the painter's pen, brush, font and antialiasing changed.
 */
#include "ui/qt/pintura_inspetor.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/qt/cor_qt.h"

namespace tardomil {

namespace {

// Moves each channel from a to b by a part from 0 to 1; adding 0.5 before the cast rounds to the
// nearest. Halfway from CalorPouco to CalorMuito gives (198, 123, 120).
QColor Mistura(const QColor& a, const QColor& b, double parte) {
    auto canal = [parte](int x, int y) { return static_cast<int>(x + (y - x) * parte + 0.5); };
    return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()));
}

// The radius is a fraction of the cell's width. The centre is taken from a QRectF, since
// QRect::center() rounds to a whole pixel and would set the circle off centre in cells of even
// width.
void Circulo(QPainter& pintor, const QRect& celula, double raio, const QColor& cor) {
    const double r = celula.width() * raio;
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(cor);
    pintor.drawEllipse(QRectF(celula).center(), r, r);
}

void Borda(QPainter& pintor, const QRect& celula, const QColor& cor, int recuo, Qt::PenStyle estilo = Qt::SolidLine) {
    const int largura = std::max(2, celula.width() / 10);
    pintor.setPen(QPen(cor, largura, estilo));
    pintor.setBrush(Qt::NoBrush);
    // A pen straddles its path, so the rectangle moves in by half the pen's width, and by one more
    // pixel at right and bottom where drawRect overshoots. A 28-pixel cell with no inset has a pen
    // of 2 and a path from 1 to 26.
    const int margem = recuo + largura / 2;
    pintor.drawRect(celula.adjusted(margem, margem, -margem - 1, -margem - 1));
}

void Texto(QPainter& pintor, const QRect& celula, const QString& texto, Qt::Alignment alinhamento, const QColor& cor) {
    QFont fonte = pintor.font();
    fonte.setPixelSize(std::max(8, celula.height() / 3));
    pintor.setFont(fonte);
    pintor.setPen(cor);
    pintor.drawText(celula.adjusted(2, 1, -3, -1), static_cast<int>(alinhamento), texto);
}

// The diamond sits in the top left corner, clear of the number at the bottom right. Its centre is
// 0.7 of a third of the cell from the edges and it reaches 0.5, which leaves a small gap.
void MarcaDeAlvo(QPainter& pintor, const QRect& celula) {
    const double lado = celula.width() / 3.0;
    const QPointF canto = QPointF(celula.topLeft()) + QPointF(lado * 0.7, lado * 0.7);
    QPolygonF losango;
    losango << canto + QPointF(0, -lado / 2) << canto + QPointF(lado / 2, 0) << canto + QPointF(0, lado / 2)
            << canto + QPointF(-lado / 2, 0);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(CorDoInspetor::Alvo);
    pintor.drawPolygon(losango);
}

}  // namespace

QColor CorDoCalor(int32_t calor, int32_t calorMaximo) {
    // Also avoids dividing by zero below. Otherwise 1 pick gives the pale end and the maximum the
    // dark one: 3 of 5 is 2 / 4, halfway.
    if (calorMaximo <= 1) return CorDoInspetor::CalorMuito;
    return Mistura(CorDoInspetor::CalorPouco, CorDoInspetor::CalorMuito,
                   static_cast<double>(calor - 1) / static_cast<double>(calorMaximo - 1));
}

void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor, int32_t calorMaximo) {
    pintor.fillRect(celula, CorQt(vista.Gol ? clBlack : clGreen));
    // The one-pixel rim left in the ground colour separates neighbouring cells and still tells a
    // goal cell under a node or heat.
    const QRect dentro = celula.adjusted(1, 1, -1, -1);
    if (calor) {
        if (vista.Calor > 0) {
            const QColor cor = CorDoCalor(vista.Calor, calorMaximo);
            pintor.fillRect(dentro, cor);
            // Black digits on pale heat, white on dark: the lightness is 227 at the pale end and
            // 70 at the dark one.
            Texto(pintor, celula, QString::number(vista.Calor), Qt::AlignRight | Qt::AlignBottom,
                  cor.lightness() > 128 ? Qt::black : Qt::white);
        }
    } else if (vista.Noh != EstadoDoNoh::Nenhum) {
        pintor.fillRect(dentro, vista.Noh == EstadoDoNoh::Fechado ? CorDoInspetor::Fechado : CorDoInspetor::Aberto);
        Texto(pintor, celula, QString::number(vista.F), Qt::AlignRight | Qt::AlignBottom, Qt::black);
    }
    // Painted after the fills, which would otherwise hide it.
    if (vista.Alvo) MarcaDeAlvo(pintor, celula);
}

void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista) {
    pintor.setRenderHint(QPainter::Antialiasing, true);
    // Later circles lie over earlier ones, so a ball (0.24) shows inside a goalkeeper (0.32), and
    // the robot is on top.
    if (vista.Adversario) Circulo(pintor, celula, 0.36, CorQt(clRed));
    if (vista.Goleiro) Circulo(pintor, celula, 0.32, CorQt(clMaroon));
    if (vista.Bola) Circulo(pintor, celula, 0.24, CorQt(clWhite));
    if (vista.Robo) Circulo(pintor, celula, 0.28, CorQt(clBlue));
    pintor.setRenderHint(QPainter::Antialiasing, false);
    if (vista.Objetivo) Borda(pintor, celula, CorQt(clWhite), 0, Qt::DashLine);
    // Shares its place with the dashed border, which it covers when a cell has both marks.
    if (vista.RotaNoTempo) Borda(pintor, celula, CorQt(clLime), 0);
    // Inset by an eighth of the cell, so that it fits inside the route's border and both can be
    // seen.
    if (vista.EscolhaAtual) Borda(pintor, celula, CorDoInspetor::EscolhaAtual, celula.width() / 8);
}

// The side sets only the line's thickness, 4 pixels for a side of 28.
void DesenhaRota(QPainter& pintor, const QPolygonF& centros, int lado) {
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.setPen(QPen(CorQt(clLime), std::max(2, lado / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPolyline(centros);
    pintor.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace tardomil
