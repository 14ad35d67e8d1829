// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace tardomil {

// What a command waits for before it can go on. The front end that runs the command
// does the waiting its own way (a timer, its event loop, a box the user answers) and
// then resumes it.
struct TEspera {
    enum class TTipo {
        Pausa,     // Milissegundos of stillness: the pause after a frame, or a behaviour's pause
        Eventos,   // the window handles its pending events (a click on "Fim de Jogo" counts here)
        Mensagem,  // a modal message with Texto, answered by the user
        Erro,      // an error box with Texto, as it shows it (final full stop included)
    };
    TTipo Tipo = TTipo::Eventos;
    uint32_t Milissegundos = 0;
    std::string Texto;
};

}  // namespace tardomil
