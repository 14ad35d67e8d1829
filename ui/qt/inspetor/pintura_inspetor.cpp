// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/pintura_inspetor.h"

#include <QPainter>
#include <cmath>

#include "ui/qt/comum/cor_qt.h"

namespace tardomil {

namespace {

// Square caps and mitred joins keep the corners of an outline sharp; round ones join the turns of
// a line smoothly.
QPen Caneta(TColor cor, double largura, bool tracejada, bool redondo) {
    QPen caneta(CorQt(cor), largura, Qt::SolidLine, redondo ? Qt::RoundCap : Qt::SquareCap,
                redondo ? Qt::RoundJoin : Qt::MiterJoin);
    // Qt counts dash lengths in pen widths, not pixels, so the dashes grow with the line: a value
    // of 3 on a 2-pixel pen is 6 pixels long.
    if (tracejada) caneta.setDashPattern({Tracejado[0], Tracejado[1]});
    return caneta;
}

// Sets both pen and brush every time, even to none, because the painter still holds those of the
// shape before.
void PoeTraco(QPainter& pintor, const TFormaNaCelula& forma) {
    if (forma.LarguraDoTraco > 0)
        pintor.setPen(Caneta(forma.Traco, forma.LarguraDoTraco, forma.Tracejada, false));
    else
        pintor.setPen(Qt::NoPen);
    if (forma.Preenchida)
        pintor.setBrush(CorQt(forma.Preenchimento));
    else
        pintor.setBrush(Qt::NoBrush);
}

Qt::Alignment Alinhamento(LugarDoTexto lugar) {
    switch (lugar) {
        case LugarDoTexto::EmbaixoAEsquerda: return Qt::AlignLeft | Qt::AlignBottom;
        case LugarDoTexto::EmbaixoADireita: return Qt::AlignRight | Qt::AlignBottom;
        // Falls out of the switch to the centred return, as would a value outside the enum.
        case LugarDoTexto::NoMeio: break;
    }
    return Qt::AlignCenter;
}

// Bold, with a light halo when the shape asks for one; it may spill out of its box
// rather than lose a digit.
void Texto(QPainter& pintor, const QRectF& caixa, const TFormaNaCelula& forma) {
    QFont fonte = pintor.font();
    fonte.setPixelSize(forma.Pixels);
    fonte.setBold(true);
    pintor.setFont(fonte);
    const int bandeiras = static_cast<int>(Alinhamento(forma.Lugar)) | Qt::TextDontClip;
    const QString texto = QString::fromStdString(forma.Texto);
    // Four copies, one pixel to each side, make the halo. They must come before the text itself,
    // which is drawn over them.
    if (forma.Halo) {
        pintor.setPen(QColor(255, 255, 255, 220));
        for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            pintor.drawText(caixa.translated(d), bandeiras, texto);
    }
    // A text takes its colour from the fill colour, whether or not the shape is marked as filled.
    pintor.setPen(CorQt(forma.Preenchimento));
    pintor.drawText(caixa, bandeiras, texto);
}

// Shapes are placed in pixels from the cell's top left corner: in a cell at (40, 60), a shape at X
// = 5, Y = 8 starts at (45, 68). The antialiasing hint stays as the shape needed it, so the
// callers put it back.
void Desenha(QPainter& pintor, const QRect& celula, const TFormaNaCelula& forma) {
    const QPointF canto = celula.topLeft();
    const QRectF caixa(canto + QPointF(forma.X, forma.Y), QSizeF(forma.Largura, forma.Altura));
    // Edges along the pixels, curves smoothed.
    pintor.setRenderHint(QPainter::Antialiasing,
                         forma.Forma == FormaNaCelula::Circulo || forma.Forma == FormaNaCelula::Poligono);
    switch (forma.Forma) {
        case FormaNaCelula::Retangulo:
            if (forma.Preenchida) pintor.fillRect(caixa, CorQt(forma.Preenchimento));
            if (forma.LarguraDoTraco > 0) {
                PoeTraco(pintor, forma);
                // The fill is already down and PoeTraco may have set a brush; without this
                // drawRect would fill again, which shows with a translucent colour.
                pintor.setBrush(Qt::NoBrush);
                pintor.drawRect(caixa);
            }
            return;
        case FormaNaCelula::Circulo:
            PoeTraco(pintor, forma);
            // For a circle X and Y are the centre, not the top left corner as for a rectangle or a
            // text.
            pintor.drawEllipse(canto + QPointF(forma.X, forma.Y), forma.Raio, forma.Raio);
            return;
        case FormaNaCelula::Poligono: {
            QPolygonF cantos;
            for (const TPontoNaCelula& p : forma.Pontos) cantos << canto + QPointF(p.X, p.Y);
            PoeTraco(pintor, forma);
            pintor.drawPolygon(cantos);
            return;
        }
        case FormaNaCelula::Texto: Texto(pintor, caixa, forma); return;
    }
}

}  // namespace

// Switches antialiasing off at the end, so that what is drawn next gets edges along the pixels.
void DesenhaForma(QPainter& pintor, const QRect& celula, const TFormaNaCelula& forma) {
    Desenha(pintor, celula, forma);
    pintor.setRenderHint(QPainter::Antialiasing, false);
}

void DesenhaFormas(QPainter& pintor, const QRect& celula, const std::vector<TFormaNaCelula>& formas) {
    for (const TFormaNaCelula& forma : formas) Desenha(pintor, celula, forma);
    pintor.setRenderHint(QPainter::Antialiasing, false);
}

// Only the width of the cell is passed on as its size, so cells are expected to be square.
void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo) {
    DesenhaFormas(pintor, celula, FundoDaCelula(vista, celula.width(), foraDoCampo, calor, calorMaximo));
}

void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor) {
    DesenhaFormas(pintor, celula, FrenteDaCelula(vista, celula.width(), calor));
}

QPen Caneta(const TTracoNaGrade& traco, bool redondo) {
    QPen caneta = Caneta(traco.Cor, traco.Largura, traco.Tracejada, redondo);
    QColor cor = caneta.color();
    // Opacity from 0 to 1 becomes alpha from 0 to 255, rounded: 0.5 gives 127.5 and so 128. It
    // replaces the alpha the colour had.
    cor.setAlpha(static_cast<int>(std::lround(traco.Opacidade * 255)));
    caneta.setColor(cor);
    return caneta;
}

// The centres are in the painter's coordinates, and the side of a cell decides the pen. With fewer
// than two centres nothing is drawn.
void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota) {
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.setPen(Caneta(LinhaPelasCelulas(lado, rota), true));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPolyline(centros);
    pintor.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace tardomil
