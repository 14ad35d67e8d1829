// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runner/imagens_pedidas.h"
#include "runner/varredura.h"
#include "simulation/opcoes_escolhidas.h"

namespace tardomil {

// What one run of tardomil-sim does: the options of the table that the command line
// names, and the scenario files.
struct OpcoesSimulador : TOpcoesEscolhidas {
    // The scenario files, "-" for standard input; more than one only with Partidas.
    std::vector<std::string> Arquivos;
    // The options --varrer sweeps, read from Varrer.
    std::vector<TVarredura> Varreduras;
    // The pictures --imagem asks for, read from Imagens.
    std::vector<TImagemPedida> ImagensPedidas;
};

struct PedidoDeAjuda {};
struct PedidoDeVersao {};

// A command line that cannot run, with the reason in the current language.
struct ErroDeUso {
    std::string Mensagem;
};

using LinhaDeComando = std::variant<OpcoesSimulador, PedidoDeAjuda, PedidoDeVersao, ErroDeUso>;

// Reads the arguments that follow the program's name.
LinhaDeComando AnalisaArgumentos(const std::vector<std::string>& argumentos);

// The language --idioma names, known before the arguments are read so that all that is
// said about them is said in it; none without a valid one, which the reading refuses.
std::optional<TIdioma> IdiomaPedido(const std::vector<std::string>& argumentos);

// An argument as text. Arguments are bytes and the output is UTF-8: an argument
// that is not valid UTF-8 is read as Latin-1, as scenario files are.
std::string TextoDoArgumento(const std::string& bytes);

}  // namespace tardomil
