// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tardomil {

// Numbers as a reader of the current language writes them: a decimal comma in
// Portuguese, a point in English. A statistic of an
// empty set (no search, no route) has no value, and a table shows it as this dash,
// never as a 0 that could be read as measured.
inline constexpr std::string_view kSemValor = "–";

std::string Decimal(std::optional<double> valor, int casas);
std::string Inteiro(std::optional<int64_t> valor);

// A fraction of 1 as a percentage with one decimal: 0.1234 -> "12,3%" ("12.3%").
std::string Porcentagem(std::optional<double> fracao);

// parte / todo; none when todo is 0.
std::optional<double> Fracao(int64_t parte, int64_t todo);

}  // namespace tardomil
