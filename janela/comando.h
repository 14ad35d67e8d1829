#pragma once
#include <utility>

#include "janela/erro.h"
#include "janela/janela.h"

namespace tardomil {

// Runs one command of the window. An error abandons the command (what it made is
// released on the way out) and its text is shown in an error box; the window goes on.
// Returns false when an error ended the command.
template <typename Comando>
bool ExecutaComando(TJanela& janela, Comando&& comando) {
    try {
        std::forward<Comando>(comando)();
        return true;
    } catch (const EErro& erro) {
        janela.MostraErro(erro.what());
        return false;
    }
}

}  // namespace tardomil
