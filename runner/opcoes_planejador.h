// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "runner/opcoes_simulador.h"

namespace tardomil {

// What became of an argument offered to the planner's options.
struct LeituraDeOpcao {
    bool Reconhecida = false;
    std::optional<std::string> Erro;
};

// --heuristica NOME, --planejador NOME and --comparar at argumentos[i]; i moves onto
// the value an option takes.
LeituraDeOpcao LeOpcaoDoPlanejador(const std::vector<std::string>& argumentos, size_t& i, OpcoesSimulador& opcoes);

// What the planner's options refuse once the whole line is read.
std::optional<ErroDeUso> ConfereOpcoesDoPlanejador(const OpcoesSimulador& opcoes);

// Their lines of --ajuda.
std::string AjudaDoPlanejador();

}  // namespace tardomil
