// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "simulation/opcoes_escolhidas.h"
#include "simulation/tabela_de_opcoes.h"

namespace tardomil {

// How an option of the table is read from a text and written back as one, the same
// for a command line and for a link.

// Whether it takes a value; a switch does not.
bool TomaValor(const TOpcao& opcao);

// Turns a switch on.
void LigaChave(const TOpcao& opcao, TOpcoesEscolhidas& opcoes);

// Sets the value of an option that takes one; false when the text is none of its
// values, and then nothing changes.
bool DefineValor(const TOpcao& opcao, std::string_view texto, TOpcoesEscolhidas& opcoes);

// Why DefineValor refused the text, for a message: "esperado um inteiro de 1 a 3",
// "esperado uniforme, aleatorio, protetor ou ataque"; for an expression, what is wrong
// with it and at which column.
TRecusaDoValor PorQueRecusa(const TOpcao& opcao, std::string_view texto);

// The text with a caret under its column, two lines each indented as given:
//   max(adx,
//           ^
std::string TextoComCircunflexo(std::string_view texto, int32_t coluna, std::string_view recuo);

// Whether the options hold something else than its default (a switch: that it is on).
bool DifereDoPadrao(const TOpcao& opcao, const TOpcoesEscolhidas& opcoes);

// The value it holds as text, what DefineValor reads back; for an option that takes one.
std::string ValorComoTexto(const TOpcao& opcao, const TOpcoesEscolhidas& opcoes);

// The options that decide the match (those of the table with kNoRegistro) that differ
// from their defaults, as tardomil-sim's arguments in the table's order:
// {"--ataque", "--forca", "3"}. With the seed and the scene they play it again.
std::vector<std::string> ArgumentosDaPartida(const TOpcoesEscolhidas& opcoes);

// Its text in --ajuda with its range and default put in.
std::string AjudaDaOpcao(const TOpcao& opcao);

}  // namespace tardomil
