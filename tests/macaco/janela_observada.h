// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "ui/qt/form1.h"

namespace tardomil {

// The program's main window, unchanged, except that the monkey is told of every
// pause of a match as it begins: the event loop runs during it, so a person's
// clicks arrive meanwhile.
class TJanelaObservada : public TForm1 {
public:
    explicit TJanelaObservada(std::function<void(uint32_t)> aoPausar) {
        QObject::connect(&Condutor(), &TCondutor::PausaIniciada, this, std::move(aoPausar));
    }
};

}  // namespace tardomil
