// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tardomil {

// Input as the window system hands it to the program, through the window and not
// straight to the control, so that a window blocked by a modal one does not get it.

inline void Clique(QWidget& controle) {
    QWindow* janela = controle.window()->windowHandle();
    QTest::mouseClick(janela, Qt::LeftButton, {},
                      janela->mapFromGlobal(controle.mapToGlobal(controle.rect().center())));
}

// A click that reaches the program only when it next handles events, as one made
// while it was busy does.
inline void CliqueNaFila(QWidget& controle) {
    QMetaObject::invokeMethod(
        &controle, [&controle] { Clique(controle); }, Qt::QueuedConnection);
}

}  // namespace tardomil
