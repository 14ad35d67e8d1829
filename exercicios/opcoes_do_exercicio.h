// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "simulation/opcoes_escolhidas.h"
#include "simulation/tabela_de_opcoes.h"

namespace tardomil {

// The options of the table that an exercise's "opcoes" carries, under their long
// names without the dashes: those a link to the page carries, the seed and the planner
// apart, which the exercise holds by themselves ("semente", "planejador").
bool VaiNasOpcoesDoExercicio(const TOpcao& opcao);

// Whether a command line that makes an exercise may give the option: the ones above,
// the seed and the planner's.
bool DefineOExercicio(const TOpcao& opcao);

// The longest match an exercise replays: its timeout and its search bound. Within
// them any exercise is played again in a few seconds.
inline constexpr int32_t kCiclosDoExercicio = 200;
inline constexpr int32_t kLimiteBuscaDoExercicio = 10000;

// Why the options would make too long a match to replay, with the option's place in
// the file ("opcoes.timeout: ..."); empty when they would not.
std::string ConfereTamanhoDaPartida(const TOpcoesEscolhidas& opcoes);

}  // namespace tardomil
