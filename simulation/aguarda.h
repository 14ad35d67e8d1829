// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "janela/janela.h"
#include "simulation/tarefa.h"

namespace tardomil {

// The waits of a command, each awaited where the command must stop for it.

// A pause of the given length, handling no event.
inline TAguarda Sleep(uint32_t milissegundos) { return TAguarda({TEspera::TTipo::Pausa, milissegundos, {}}); }

// The window handles every pending event; any of its handlers may run meanwhile.
inline TAguarda ProcessaEventos() { return TAguarda({TEspera::TTipo::Eventos, 0, {}}); }

// A modal message, answered by the user.
inline TAguarda Mensagem(std::string texto) { return TAguarda({TEspera::TTipo::Mensagem, 0, std::move(texto)}); }

// An error's text in an error box.
inline TAguarda MostraErro(const std::string& mensagem) {
    return TAguarda({TEspera::TTipo::Erro, 0, TextoDaCaixaDeErro(mensagem)});
}

}  // namespace tardomil
