// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>

class QWidget;

namespace tardomil {

// The monkey's hand: input given to the windows through Qt's test input, which
// enters where the window system's does, so that modal windows block it and the
// program cannot tell it from a person's. Delivered now, or queued for whenever the
// program next handles its events (as when someone clicks while the program is busy).
class TMao {
public:
    enum class Entrega { Agora, NaFila };

    // The left button pressed and released at a point of a control (its coordinates).
    void Clica(QWidget& alvo, QPoint ponto, Entrega entrega = Entrega::Agora);
    // Pressed at one point, moved, released at another.
    void Arrasta(QWidget& alvo, QPoint de, QPoint para);
    // The mouse wheel turned over a point of a control; 120 per notch.
    void Roda(QWidget& alvo, QPoint ponto, int angulo);
    // A key pressed and released in the window of the control with the keyboard focus.
    void Tecla(QWidget& janela, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier,
               const QString& texto = {});
    // Each character typed in turn; a line break is the Return key.
    void Digita(QWidget& janela, const QString& texto);
    // The window manager's close request (the title bar's close button); like the
    // window system, it lets none through to a window that a modal one blocks.
    // 'aoChegar' runs when one gets through, before the window handles it.
    void PedeFechamento(QWidget& janela, Entrega entrega = Entrega::Agora, std::function<void()> aoChegar = {});
};

}  // namespace tardomil
