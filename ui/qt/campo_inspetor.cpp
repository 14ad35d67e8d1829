/*
 * Draws the inspector's field from the model and tells a listener which cell the mouse is over.
 * Cell rectangles and mouse positions both derive from Lado and Origem, which are worked out from
 * the present widget size at each call, so drawing and hit testing agree after a resize. The model
 * is held by reference: it must outlive the widget, and a change in it shows only at the next
 * repaint.
 */
#include "ui/qt/campo_inspetor.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/qt/pintura_inspetor.h"

namespace tardomil {

TCampoInspetor::TCampoInspetor(const TModeloInspetor& modelo, QWidget* pai) : QWidget(pai), modelo_(modelo) {
    setObjectName(QStringLiteral("CampoInspetor"));
    setMinimumSize(TJanela::Colunas * LadoMinimo + 1, TJanela::Linhas * LadoMinimo + 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without tracking, Qt sends move events only while a button is held down.
    setMouseTracking(true);
}

void TCampoInspetor::MostraCalor(bool calor) {
    calor_ = calor;
    update();
}

int TCampoInspetor::Lado() const {
    // The tighter direction decides, so that cells stay square. With 25 x 15 cells, a widget of
    // 1001 x 481 allows 40 pixels across but 32 down, so the side is 32.
    return std::max(LadoMinimo, std::min((width() - 1) / TJanela::Colunas, (height() - 1) / TJanela::Linhas));
}

// The grid sits in the middle of the widget.
QPoint TCampoInspetor::Origem() const {
    return {std::max(0, (width() - TJanela::Colunas * Lado()) / 2),
            std::max(0, (height() - TJanela::Linhas * Lado()) / 2)};
}

QRect TCampoInspetor::Retangulo(int32_t X, int32_t Y) const {
    const int lado = Lado();
    return {Origem().x() + X * lado, Origem().y() + Y * lado, lado, lado};
}

void TCampoInspetor::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QRect grade(Origem(), QSize(TJanela::Colunas * Lado(), TJanela::Linhas * Lado()));
    pintor.setClipRect(grade);
    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y)
            DesenhaFundo(pintor, Retangulo(x, y), modelo_.Vista(x, y), calor_, modelo_.CalorMaximo());

    pintor.setPen(QPen(QColor(0, 0, 0, 60), 1));
    for (int32_t x = 0; x <= TJanela::Colunas; ++x)
        pintor.drawLine(Retangulo(x, 0).topLeft(), Retangulo(x, TJanela::Linhas).topLeft());
    for (int32_t y = 0; y <= TJanela::Linhas; ++y)
        pintor.drawLine(Retangulo(0, y).topLeft(), Retangulo(TJanela::Colunas, y).topLeft());

    // The route goes over backgrounds and grid lines but under what DesenhaFrente draws, which is
    // why the cells are walked a second time below. A single point makes no line and is skipped.
    QPolygonF centros;
    for (const TEstado& celula : modelo_.Rota()) centros << QRectF(Retangulo(celula.X, celula.Y)).center();
    if (centros.size() > 1) DesenhaRota(pintor, centros, Lado());

    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y) DesenhaFrente(pintor, Retangulo(x, y), modelo_.Vista(x, y));
}

void TCampoInspetor::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint() - Origem();
    // Negative offsets are caught before dividing, because integer division rounds toward zero: -5
    // / 32 is 0, and the margin left of the grid would count as column 0.
    const int32_t x = p.x() < 0 ? -1 : p.x() / Lado();
    const int32_t y = p.y() < 0 ? -1 : p.y() / Lado();
    if (TJanela::DentroDoCampo(x, y))
        InformaMouse(x, y);
    else
        InformaMouse(-1, -1);
}

void TCampoInspetor::leaveEvent(QEvent*) { InformaMouse(-1, -1); }

void TCampoInspetor::InformaMouse(int32_t X, int32_t Y) {
    // Moves within one cell, or within the margin, are reported once.
    if (X == mouseX_ && Y == mouseY_) return;
    mouseX_ = X;
    mouseY_ = Y;
    // Calling an empty std::function throws, so a widget without a listener must skip this.
    if (AoPassarOMouse) AoPassarOMouse(X, Y);
}

}  // namespace tardomil
