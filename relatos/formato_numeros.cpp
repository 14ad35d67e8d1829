// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/formato_numeros.h"

#include <algorithm>
#include <cstdio>

namespace tardomil {

std::string Decimal(double valor, int casas) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", casas, valor);
    std::string decimal = texto;
    std::replace(decimal.begin(), decimal.end(), '.', ',');
    return decimal;
}

std::string Porcentagem(double fracao) { return Decimal(fracao * 100.0, 1) + "%"; }

}  // namespace tardomil
