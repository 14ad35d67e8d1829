// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/reserva_nos.h"

namespace tardomil {

// Successor lists never straddle two blocks, and Esvazia only rewinds the counters, so the next
// search refills the blocks already allocated.
void TReservaNos::AbreBlocoDeFilhos(size_t quantos) {
    if (usadosNoBloco_ + quantos > FilhosPorBloco) {
        ++blocoFilhos_;
        usadosNoBloco_ = 0;
    }
    if (blocoFilhos_ == blocosFilhos_.size()) blocosFilhos_.push_back(std::make_unique<TNOH*[]>(FilhosPorBloco));
}

void TReservaNos::Esvazia() {
    usados_ = 0;
    blocoFilhos_ = 0;
    usadosNoBloco_ = 0;
}

}  // namespace tardomil
