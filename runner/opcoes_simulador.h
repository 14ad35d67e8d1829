// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "janela/janela.h"
#include "planner/limite_busca.h"
#include "planner/variante.h"

namespace tardomil {

// What one run of tardomil-sim does. The controls named on the command line are
// set; every other one keeps the main window's default.
struct OpcoesSimulador {
    // The scenario files, "-" for standard input; more than one only with Partidas.
    std::vector<std::string> Arquivos;
    std::map<Caixa, bool> Caixas;
    std::map<Controle, int32_t> Controles;
    std::optional<std::string> Timeout;
    // Start of the virtual clock; without it, the time of day in milliseconds.
    std::optional<uint32_t> Semente;
    int32_t LimiteBusca = LimiteBuscaPadrao;
    bool Atualizar = false;
    // The processing of pending events during which "Fim de Jogo" is clicked.
    std::optional<int64_t> PararApos;
    bool Eventos = false;
    // Many matches of each file instead of one: match k's clock starts at Semente + k.
    std::optional<int64_t> Partidas;
    // Threads that play them; without it, one per core.
    std::optional<int32_t> Tarefas;
    // Where a row per match goes, "-" for standard output.
    std::optional<std::string> Csv;
    // Where the trace goes ("-" is standard output); none without --traco.
    std::optional<std::string> Traco;
    // The planner the matches play with, and whether the command line chose it.
    TVariantePlanejador Variante;
    bool VarianteEscolhida = false;
    // Each file's matches played under every planner, compared in one table.
    bool Comparar = false;
};

struct PedidoDeAjuda {};
struct PedidoDeVersao {};

// A command line that cannot run, with the reason in Portuguese.
struct ErroDeUso {
    std::string Mensagem;
};

using LinhaDeComando = std::variant<OpcoesSimulador, PedidoDeAjuda, PedidoDeVersao, ErroDeUso>;

// Reads the arguments that follow the program's name.
LinhaDeComando AnalisaArgumentos(const std::vector<std::string>& argumentos);

// One option as written on a command line: its long name and its value, if it takes one.
struct OpcaoEscrita {
    std::string Nome;
    std::optional<std::string> Valor;
};

// The options that set the controls, the timeout, the seed and the search bound as
// the options hold them: what AnalisaArgumentos reads back into the same options.
std::vector<OpcaoEscrita> OpcoesEscritas(const OpcoesSimulador& opcoes);

// The text --ajuda prints.
std::string TextoDeAjuda();

// The text --versao prints: the program's name and version.
std::string TextoDaVersao();

// An argument as text. Arguments are bytes and the output is UTF-8: an argument
// that is not valid UTF-8 is read as Latin-1, as scenario files are.
std::string TextoDoArgumento(const std::string& bytes);

}  // namespace tardomil
