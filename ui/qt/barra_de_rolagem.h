// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QScrollBar>

namespace tardomil {

// A horizontal scroll bar driven from the keyboard as its picture suggests: Left
// and Up move the thumb toward the left end, Right and Down toward the right end,
// Home and End to the ends. While it has the keyboard focus its thumb is marked.
class TBarraDeRolagem : public QScrollBar {
    Q_OBJECT

public:
    explicit TBarraDeRolagem(QWidget* pai);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace tardomil
