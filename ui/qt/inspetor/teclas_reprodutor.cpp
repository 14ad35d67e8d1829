// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/teclas_reprodutor.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace tardomil {

namespace {

// The keys under the names a browser gives them, which the model knows.
std::string_view NomeDaTecla(int tecla) {
    switch (tecla) {
        case Qt::Key_Left: return "ArrowLeft";
        case Qt::Key_Right: return "ArrowRight";
        case Qt::Key_Up: return "ArrowUp";
        case Qt::Key_Down: return "ArrowDown";
        case Qt::Key_Home: return "Home";
        case Qt::Key_End: return "End";
        case Qt::Key_Space: return " ";
        default: return {};
    }
}

}  // namespace

TTeclasDoReprodutor::TTeclasDoReprodutor(std::function<bool(std::string_view)> tecla, QObject* pai)
    : QObject(pai), tecla_(std::move(tecla)) {}

void TTeclasDoReprodutor::Vigia(QWidget& widget) { widget.installEventFilter(this); }

bool TTeclasDoReprodutor::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return QObject::eventFilter(alvo, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const std::string_view nome = NomeDaTecla(tecla->key());
    if (nome.empty()) return false;
    // The release of a key the player took is the player's too: a button must not click on it.
    if (evento->type() == QEvent::KeyRelease) return true;
    return tecla_(nome);
}

}  // namespace tardomil
