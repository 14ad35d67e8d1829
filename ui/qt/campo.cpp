// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/campo.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/qt/comum/cor_qt.h"

namespace tardomil {

TCampo::TCampo(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("Campo"));
    // A fixed size: 25 columns of 15 pixels give 375, 15 rows give 225.
    setGeometry(0, 0, TJanela::Colunas * LadoCelula, TJanela::Linhas * LadoCelula);
    // Every cell is opaque: nothing behind the field needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The array has no initial value of its own, so it must be filled before the first paint or
    // call to Cor.
    for (auto& coluna : cores_) coluna.fill(clGreen);
}

QRect TCampo::Retangulo(int32_t X, int32_t Y) { return {X * LadoCelula, Y * LadoCelula, LadoCelula, LadoCelula}; }

// X and Y must lie inside the grid, since they index the array directly. An unchanged colour asks
// for no repaint; otherwise update() only schedules one, and the cell changes on screen when
// events are next processed.
void TCampo::Pinta(int32_t X, int32_t Y, TColor cor) {
    TColor& celula = cores_[static_cast<size_t>(X)][static_cast<size_t>(Y)];
    if (celula == cor) return;
    celula = cor;
    update(Retangulo(X, Y));
}

TColor TCampo::Cor(int32_t X, int32_t Y) const { return cores_[static_cast<size_t>(X)][static_cast<size_t>(Y)]; }

void TCampo::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y)
            if (evento->region().intersects(Retangulo(x, y))) pintor.fillRect(Retangulo(x, y), CorQt(Cor(x, y)));
}

}  // namespace tardomil
