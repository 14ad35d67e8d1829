// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tardomil {

// Numbers as a Portuguese reader writes them: a decimal comma.
std::string Decimal(double valor, int casas);

// A fraction of 1 as a percentage with one decimal: 0.1234 -> "12,3%".
std::string Porcentagem(double fracao);

}  // namespace tardomil
