// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "simulation/aguarda.h"
#include "simulation/registro_partida.h"
#include "simulation/tarefa.h"
#include "world/erro.h"

namespace tardomil {

// Runs the body of one command of the window. An error abandons it (what it made is
// released on the way out) and its text is shown in an error box, and told to the
// record when there is one; the window goes on. Returns the body's value, or nothing
// when an error ended it.
template <typename T>
TTarefa<std::optional<T>> ExecutaComando(TTarefa<T> corpo, TRegistroPartida* registro) {
    std::string erro;
    try {
        // Held here, so that an error releases the body before its box shows.
        TTarefa<T> proprio = std::move(corpo);
        co_return co_await std::move(proprio);
    } catch (const EErro& e) {
        erro = e.Mensagem();
    }
    TAguarda caixa = MostraErro(erro);
    if (registro) registro->Falhou(caixa.Texto());
    co_await caixa;
    co_return std::nullopt;
}

}  // namespace tardomil
