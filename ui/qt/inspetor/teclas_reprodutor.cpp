// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/teclas_reprodutor.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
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

TTeclasDoReprodutor::TTeclasDoReprodutor(std::function<bool(std::string_view, bool)> tecla, QObject* pai)
    : QObject(pai), tecla_(std::move(tecla)) {}

void TTeclasDoReprodutor::Vigia(QWidget& widget, bool comShift) {
    widget.installEventFilter(this);
    if (comShift) comShift_.push_back(&widget);
}

bool TTeclasDoReprodutor::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return QObject::eventFilter(alvo, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
    const bool shift =
        modificadores == Qt::ShiftModifier && std::find(comShift_.begin(), comShift_.end(), alvo) != comShift_.end();
    if (modificadores != Qt::NoModifier && !shift) return false;
    const std::string_view nome = NomeDaTecla(tecla->key());
    if (nome.empty()) return false;
    // The release of a key the player took is the player's too: a button must not click on it.
    if (evento->type() == QEvent::KeyRelease) return true;
    return tecla_(nome, shift);
}

}  // namespace tardomil
