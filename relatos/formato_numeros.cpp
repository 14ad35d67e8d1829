// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/formato_numeros.h"

#include <algorithm>
#include <cstdio>

#include "idioma/idioma.h"

namespace tardomil {

// Turns optional numbers into text for a reader, with kSemValor where there is none. Fracao gives
// nothing for a whole of 0 and Porcentagem passes that on, so an empty set ends up as the dash:
// Fracao(1, 8) becomes 12,5% or 12.5%, Fracao(0, 0) the dash.
std::string Decimal(std::optional<double> valor, int casas) {
    if (!valor) return std::string(kSemValor);
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", casas, *valor);
    std::string decimal = texto;
    std::replace(decimal.begin(), decimal.end(), '.', SeparadorDecimal());
    return decimal;
}

std::string Inteiro(std::optional<int64_t> valor) { return valor ? std::to_string(*valor) : std::string(kSemValor); }

std::string Porcentagem(std::optional<double> fracao) {
    if (!fracao) return std::string(kSemValor);
    return Decimal(*fracao * 100.0, 1) + "%";
}

std::optional<double> Fracao(int64_t parte, int64_t todo) {
    if (todo == 0) return std::nullopt;
    return static_cast<double>(parte) / static_cast<double>(todo);
}

}  // namespace tardomil
