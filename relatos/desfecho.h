// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string_view>

#include "planner/registro_busca.h"
#include "simulation/partida.h"

namespace tardomil {

// How a run ended: the match's result; when the field update ran instead, nothing,
// or Erro when an error box ended it.
using Desfecho = std::optional<ResultadoPartida>;

// The word that ends the event log (gol, defesa, tempo, parada, invalida, erro,
// vazia, campo).
std::string_view PalavraDoDesfecho(Desfecho desfecho);

// The outcome in a sentence of the current language, for the readable report.
std::string_view FraseDoDesfecho(Desfecho desfecho);

// How a search ended, in the word the trace and --por-busca write: rota, limite or
// esgotada.
std::string_view PalavraDoFimDaBusca(FimDaBusca fim);

}  // namespace tardomil
