// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/campo_inspetor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/qt/inspetor/pintura_inspetor.h"

namespace tardomil {

TCampoInspetor::TCampoInspetor(const TModeloInspetor& modelo, QWidget* pai) : QWidget(pai), modelo_(modelo) {
    setObjectName(QStringLiteral("CampoInspetor"));
    const TGradeInspetor maior{TGradeInspetor::MargemMaxima};
    // The extra pixel is for the grid's closing line; Lado takes it off again before dividing.
    setMinimumSize(maior.Colunas() * LadoMinimo + 1, maior.Linhas() * LadoMinimo + 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without tracking, move events would come only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TCampoInspetor::MostraCalor(bool calor) {
    calor_ = calor;
    update();
}

int32_t TCampoInspetor::ColunasDaGrade() const { return TJanela::Colunas + 2 * modelo_.Margem(); }
int32_t TCampoInspetor::LinhasDaGrade() const { return TJanela::Linhas + 2 * modelo_.Margem(); }

// The largest whole side that fits both ways: 30 by 20 cells in 400 x 250 pixels give min(399 /
// 30, 249 / 20) = 12. The floor of 4 also keeps Aponta from dividing by zero.
int TCampoInspetor::Lado() const {
    return std::max(4, std::min((width() - 1) / ColunasDaGrade(), (height() - 1) / LinhasDaGrade()));
}

// The grid sits in the middle of the widget; Origem is the field's cell (0, 0).
QPoint TCampoInspetor::Origem() const {
    const int lado = Lado();
    return {std::max(0, (width() - ColunasDaGrade() * lado) / 2) + modelo_.Margem() * lado,
            std::max(0, (height() - LinhasDaGrade() * lado) / 2) + modelo_.Margem() * lado};
}

// Coordinates are the field's, so the margin has negative ones: X = -1 is the column just left of
// the field.
QRect TCampoInspetor::Retangulo(int32_t X, int32_t Y) const {
    const int lado = Lado();
    return {Origem().x() + X * lado, Origem().y() + Y * lado, lado, lado};
}

// The margin may have changed with the model, leaving the remembered cell outside the grid. The
// tip is renewed only if one is showing, so an update does not bring one up by itself.
void TCampoInspetor::Atualiza() {
    if (sobMouse_ && !modelo_.NaGrade(sobMouse_->X, sobMouse_->Y)) sobMouse_.reset();
    if (QToolTip::isVisible()) MostraDica();
    update();
}

// The order of painting is the stacking order: backgrounds, grid lines, the field's border, the
// path and the route over it, the cells' foregrounds, then the outlines.
void TCampoInspetor::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const int32_t m = modelo_.Margem();
    const int32_t x0 = -m, x1 = TJanela::Colunas + m, y0 = -m, y1 = TJanela::Linhas + m;
    for (int32_t x = x0; x < x1; ++x)
        for (int32_t y = y0; y < y1; ++y)
            DesenhaFundo(pintor, Retangulo(x, y), VistaDe(x, y), !TJanela::DentroDoCampo(x, y), calor_,
                         modelo_.CalorMaximo());

    pintor.setPen(Caneta(LinhasEntreCelulas));
    // Includes x1 and y1, unlike the loops over cells, because n cells need n + 1 lines.
    for (int32_t x = x0; x <= x1; ++x) pintor.drawLine(Retangulo(x, y0).topLeft(), Retangulo(x, y1).topLeft());
    for (int32_t y = y0; y <= y1; ++y) pintor.drawLine(Retangulo(x0, y).topLeft(), Retangulo(x1, y).topLeft());
    if (m > 0) {
        pintor.setPen(Caneta(BordaDoCampo));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(QRect(Retangulo(0, 0).topLeft(), Retangulo(TJanela::Colunas - 1, TJanela::Linhas - 1).bottomRight()));
    }

    auto centros = [this](const std::vector<TEstado>& celulas) {
        QPolygonF pontos;
        for (const TEstado& celula : celulas) pontos << QRectF(Retangulo(celula.X, celula.Y)).center();
        return pontos;
    };
    // A line needs at least two cells.
    if (modelo_.Caminho().size() > 1) DesenhaLinha(pintor, centros(modelo_.Caminho()), Lado(), false);
    if (modelo_.Rota().size() > 1) DesenhaLinha(pintor, centros(modelo_.Rota()), Lado(), true);

    // A second pass over the cells, so that the lines just drawn do not cover what belongs in
    // front of them.
    for (int32_t x = x0; x < x1; ++x)
        for (int32_t y = y0; y < y1; ++y) DesenhaFrente(pintor, Retangulo(x, y), VistaDe(x, y), calor_);

    if (const std::optional<TEstado>& apontada = modelo_.CelulaApontada())
        DesenhaForma(pintor, Retangulo(apontada->X, apontada->Y), MolduraDaApontada(Lado()));
    // The keys go to the player while the field shows this.
    if (hasFocus()) {
        pintor.setPen(QPen(palette().color(QPalette::Highlight), 2));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(QRect(Retangulo(x0, y0).topLeft(), Retangulo(x1 - 1, y1 - 1).bottomRight()).adjusted(0, 0, 1, 1));
    }
}

void TCampoInspetor::mouseMoveEvent(QMouseEvent* evento) { Aponta(*evento); }

void TCampoInspetor::mousePressEvent(QMouseEvent* evento) {
    QWidget::mousePressEvent(evento);
    Aponta(*evento);
}

void TCampoInspetor::Aponta(const QMouseEvent& evento) {
    const QPoint p = evento.position().toPoint() - Origem();
    // Rounds down, not towards zero: with a side of 12, p.x() = -5 gives column -1 in the margin,
    // where integer division would give column 0.
    const auto x = static_cast<int32_t>(std::floor(static_cast<double>(p.x()) / Lado()));
    const auto y = static_cast<int32_t>(std::floor(static_cast<double>(p.y()) / Lado()));
    // Stored even when the cell stays the same, so a tip renewed by Atualiza appears at the
    // mouse's latest place.
    mouseNaTela_ = evento.globalPosition().toPoint();
    if (!modelo_.NaGrade(x, y)) {
        sobMouse_.reset();
        QToolTip::hideText();
        return;
    }
    // Moves within one cell do not call AoApontar again.
    if (sobMouse_ == TEstado{x, y}) return;
    // Set before AoApontar runs, so a handler that calls Atualiza already finds the new cell.
    sobMouse_ = TEstado{x, y};
    if (AoApontar) AoApontar(x, y);
    MostraDica();
}

void TCampoInspetor::MostraDica() {
    if (!sobMouse_) return;
    // The offset keeps the tip clear of the cursor, and Qt hides it once the mouse leaves the
    // cell's rectangle.
    QToolTip::showText(mouseNaTela_ + QPoint(16, 16),
                       QString::fromStdString(DescricaoDe(sobMouse_->X, sobMouse_->Y)), this,
                       Retangulo(sobMouse_->X, sobMouse_->Y));
}

// Redraws because paintEvent frames the grid only while it has the focus.
void TCampoInspetor::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    update();
}

void TCampoInspetor::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    update();
}

// Forgetting the cell keeps a later Atualiza from describing it with the mouse gone.
void TCampoInspetor::leaveEvent(QEvent*) {
    sobMouse_.reset();
    QToolTip::hideText();
}

}  // namespace tardomil
