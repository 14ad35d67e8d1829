// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/barra_de_rolagem.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace tardomil {

TBarraDeRolagem::TBarraDeRolagem(QWidget* pai) : QScrollBar(Qt::Horizontal, pai) { setFocusPolicy(Qt::StrongFocus); }

void TBarraDeRolagem::keyPressEvent(QKeyEvent* evento) {
    // Qt's scroll bars invert their keys (Left moves the thumb right), which suits
    // a view being scrolled but not a bar that stands for a value.
    switch (evento->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right:
        case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
        case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
        case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
        case Qt::Key_Home: triggerAction(SliderToMinimum); break;
        case Qt::Key_End: triggerAction(SliderToMaximum); break;
        default: QScrollBar::keyPressEvent(evento); return;
    }
    evento->accept();
}

void TBarraDeRolagem::paintEvent(QPaintEvent* evento) {
    QScrollBar::paintEvent(evento);
    // The style draws no focus mark on a scroll bar; without one the user cannot
    // tell which bar the arrow keys will move.
    if (!hasFocus()) return;
    QStyleOptionSlider barra;
    initStyleOption(&barra);
    QStyleOptionFocusRect foco;
    foco.initFrom(this);
    // Shown however the focus came, not only after the keyboard moved it.
    foco.state |= QStyle::State_KeyboardFocusChange;
    foco.rect =
        style()->subControlRect(QStyle::CC_ScrollBar, &barra, QStyle::SC_ScrollBarSlider, this).adjusted(1, 1, -1, -1);
    QPainter pintor(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &pintor, this);
}

}  // namespace tardomil
