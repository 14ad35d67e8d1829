// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "exercicios/partida_exercicio.h"

namespace tardomil {

// Pieces of the sentences the questions and their grading share, in the current
// language.

// "(3, 6), t = 1".
std::string TextoDoNoh(const TEstado& celula, int64_t t);
// A number as a reader of the current language writes it: "2,5" or "2.5".
std::string TextoDoValor(double valor);
// A value kept in thousandths, likewise: "7", "2,5".
std::string TextoDeMilesimos(int64_t milesimos);
// "Certo: razão", "Errado: razão"; "Sem resposta: razão" when nothing was answered.
std::string Veredito(bool respondida, bool certa, std::string_view razao);
// "busca 3 (ciclo 4)", "busca 5 (ciclo 9, com a bola em voo)".
std::string NomeDaBusca(const TPartidaDoExercicio& partida, int32_t busca);
// A count in its catalog template, singular or plural: Contada(3, "%1 questão",
// "%1 questões") is "3 questões".
std::string Contada(int64_t quantidade, std::string_view singular, std::string_view plural);

}  // namespace tardomil
