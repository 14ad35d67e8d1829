// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <functional>
#include <string_view>
#include <vector>

class QWidget;

namespace tardomil {

// The player's keys where the player has the focus: on the field, the player's
// buttons and its slider of picks. Each key reaches the model under the name it knows
// the key by; a key that means nothing there goes on to the widget, and every other
// widget (the table of searches, the layer's slider) keeps its own keys. Where Shift
// is watched too (the field), Shift and a key reach the model as such.
class TTeclasDoReprodutor : public QObject {
public:
    // Tecla does what the key means and says whether it meant anything.
    TTeclasDoReprodutor(std::function<bool(std::string_view nome, bool shift)> tecla, QObject* pai);

    void Vigia(QWidget& widget, bool comShift = false);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    std::function<bool(std::string_view, bool)> tecla_;
    std::vector<const QObject*> comShift_;
};

}  // namespace tardomil
