// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "exercicios/exercicio.h"
#include "exercicios/partida_exercicio.h"

namespace tardomil {

// The questions with each request (TQuestao::EhPedido) replaced by the questions drawn
// for it from the match, distinct and in the match's order, the seed and the
// request's place deciding the draw; or why one cannot be asked, prefixed with its
// place ("questoes[2]: ...").
std::variant<std::vector<TQuestao>, std::string> ResolveQuestoes(const TPartidaDoExercicio& partida,
                                                                 const std::vector<TQuestao>& questoes,
                                                                 uint32_t semente);

}  // namespace tardomil
