// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "janela/janela.h"
#include "simulation/opcoes_escolhidas.h"

namespace tardomil {

// Every option of a match and of tardomil-sim, one row each (tabela_de_opcoes.cpp):
// the main window's controls take their ranges and defaults from it, tardomil-sim
// its command line and its --ajuda, the page its controls and its links, the
// in-memory window its defaults.

// Where an option may be given: in a link to the page, to tardomil-sim playing one
// match, to tardomil-sim playing many (--partidas), as an option --varrer sweeps, to
// tardomil-sim grading an exercise's results (--corrigir); and where it is written
// back: among the options a trace or a CSV row records of the match it played (those
// that decide the match but for the seed).
using TOnde = uint8_t;
inline constexpr TOnde kNoLink = 1;
inline constexpr TOnde kNumaPartida = 2;
inline constexpr TOnde kNasPartidas = 4;
inline constexpr TOnde kNaVarredura = 8;
inline constexpr TOnde kNoRegistro = 16;
inline constexpr TOnde kNaCorrecao = 32;
// An option about how tardomil-sim speaks rather than what it runs, which every run
// takes whatever else is given.
inline constexpr TOnde kEmQualquerUma = 64;
inline constexpr TOnde kNoSimulador = kNumaPartida | kNasPartidas;
inline constexpr TOnde kEmTodos = kNoLink | kNoSimulador;
// A match's option, everywhere, and one that can be swept as well.
inline constexpr TOnde kDaPartida = kEmTodos | kNoRegistro;
inline constexpr TOnde kVarrivel = kDaPartida | kNaVarredura;

// The group of --ajuda that lists an option.
enum class SecaoDaAjuda : uint8_t { Partida, Execucao, Partidas, Planejador, Exercicios };

// What an option sets, and so how its value is read and written.

// A check box of the main window, named as the logic reads it. Its option is a switch
// that sets it against its default.
struct TNaCaixa {
    Caixa Qual;
    std::string_view Nome;
    bool Padrao;
};

// An integer control of the main window: a position within its range.
struct TNoControle {
    Controle Qual;
    std::string_view Nome;
    int32_t Minimo;
    int32_t Maximo;
    int32_t Padrao;
};

// A text kept as given. With Nome it is the main window's edit of that name, whose
// text the match converts; otherwise a file name, kept as its bytes.
struct TNoTexto {
    std::optional<std::string> TOpcoesEscolhidas::*Campo;
    std::string_view Nome;
    std::string_view Padrao;
};

// Plain decimal digits within a range. Its default is what TOpcoesEscolhidas holds
// before anything is chosen.
struct TNoInteiro {
    int64_t Minimo;
    int64_t Maximo;
    void (*Define)(TOpcoesEscolhidas&, int64_t);
    std::optional<int64_t> (*Valor)(const TOpcoesEscolhidas&);
};

// Why a text is none of an option's values, and the character (from 1) where it goes
// wrong when that can be told; 0 when it cannot.
struct TRecusaDoValor {
    std::string Motivo;
    int32_t Coluna = 0;
};

// One name of a list; its default, as for TNoInteiro.
struct TNoNome {
    std::vector<std::string_view> (*Nomes)();
    bool (*Define)(TOpcoesEscolhidas&, std::string_view);
    std::string_view (*Valor)(const TOpcoesEscolhidas&);
    // For a value that may also be written out (an expression): why a text is refused,
    // said in place of the list of names.
    TRecusaDoValor (*Recusa)(std::string_view) = nullptr;
};

// A text that may be given many times, each kept in order; with Arquivos, each names a
// file, kept as its bytes.
struct TNaLista {
    std::vector<std::string> TOpcoesEscolhidas::*Campo;
    bool Arquivos = false;
};

// A switch of tardomil-sim's own.
struct TNaChave {
    bool TOpcoesEscolhidas::*Campo;
};

// A question tardomil-sim answers instead of playing.
enum class TPedido : uint8_t { Ajuda, Versao };

using TAlvoDaOpcao = std::variant<TNaCaixa, TNoControle, TNoTexto, TNoInteiro, TNoNome, TNaLista, TNaChave, TPedido>;

struct TOpcao {
    // On tardomil-sim's command line ("--forca"); "" when it has none.
    std::string_view Longa;
    // What --ajuda calls its value ("N", "ARQUIVO"); "" for a switch.
    std::string_view Valor;
    // Its key in a link to the page ("forca"); "" when it has none.
    std::string_view NoLink;
    TOnde Onde;
    SecaoDaAjuda Secao;
    // Its text in --ajuda: {faixa} stands for its range ("1 a 3"), {padrao} for its
    // default, {varriveis} for the options --varrer sweeps, and each "\n" begins a
    // line under it. Switches in a row with the same text share it.
    std::string_view Ajuda;
    TAlvoDaOpcao Alvo;
};

std::span<const TOpcao> TabelaDeOpcoes();

// The option of that long name or that link key; none when there is none.
const TOpcao* OpcaoDaLinhaDeComando(std::string_view longa);
const TOpcao* OpcaoDoLink(std::string_view chave);

// The options --varrer sweeps, by their long names without the dashes.
std::vector<std::string_view> NomesVarriveis();
const TOpcao* OpcaoVarrivel(std::string_view nome);

// The main window's controls as the table gives them; by name, none for a name that
// is no control's.
const TNaCaixa& CaixaDaTabela(Caixa caixa);
const TNoControle& ControleDaTabela(Controle controle);
const TNoTexto& TimeoutDaTabela();
const TNaCaixa* CaixaDeNome(std::string_view nome);
const TNoControle* ControleDeNome(std::string_view nome);

}  // namespace tardomil
