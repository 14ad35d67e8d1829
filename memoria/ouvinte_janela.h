// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "janela/cores.h"

namespace tardomil {

// Told, in order, everything a window without a screen shows: what the event log
// prints and what the tests compare. Each event is ignored unless overridden.
class TOuvinteJanela {
public:
    virtual ~TOuvinteJanela() = default;

    // Every cell of the field painted clGreen at once.
    virtual void CampoLimpo() {}
    // One cell inside the field painted, also when its colour does not change.
    virtual void CelulaPintada(int32_t /*X*/, int32_t /*Y*/, TColor /*cor*/) {}
    virtual void MensagemMostrada(const std::string& /*texto*/) {}
    // The text as the error box shows it.
    virtual void ErroMostrado(const std::string& /*texto*/) {}
    virtual void EventosProcessados() {}
    virtual void Pausou(uint32_t /*milissegundos*/) {}
};

}  // namespace tardomil
