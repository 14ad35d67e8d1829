// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "world/entidades.h"

namespace tardomil {

// "1 nó fechado", "2 nós fechados": a count with the word it agrees with, as given.
std::string Contagem(int64_t quantidade, std::string_view singular, std::string_view plural);
// The same in the current language, from the catalog's two templates with %1 for the
// count: Quantidade(2, "%1 passo", "%1 passos") gives "2 passos", or "2 steps".
std::string Quantidade(int64_t quantidade, std::string_view singular, std::string_view plural);

// "(3, 7)".
std::string TextoDaCelula(const TEstado& celula);
std::string TextoDaCelula(int64_t x, int64_t y);

// A real number as a reader of the current language writes it, to thousandths at most
// and with its decimal separator: "2", "1,5" ("1.5"), "-0,333", "NaN", "infinito".
// Beyond a trillion only the order is told ("mais de 1000000000000").
std::string TextoDoNumero(double valor);

// The sentence with its first letter in capitals (the texts start with ASCII letters).
std::string Maiuscula(std::string frase);

}  // namespace tardomil
