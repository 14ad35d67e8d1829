// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "exercicios/partida_exercicio.h"

namespace tardomil {

// Pieces of the sentences the questions and their grading share.

// "(3, 6), t = 1".
std::string TextoDoNoh(const TEstado& celula, int64_t t);
// A value kept in thousandths, as a reader writes it: "7", "2,5".
std::string TextoDeMilesimos(int64_t milesimos);
// "Certo: razão", "Errado: razão"; "Sem resposta: razão" when nothing was answered.
std::string Veredito(bool respondida, bool certa, std::string_view razao);
// "busca 3 (ciclo 4)", "busca 5 (ciclo 9, com a bola em voo)".
std::string NomeDaBusca(const TPartidaDoExercicio& partida, int32_t busca);

}  // namespace tardomil
