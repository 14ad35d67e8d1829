// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tardomil {

// Splits a configuration line into tokens. Only the space separates; quotation
// marks (' and ") hold spaces inside a token and stay in it.
std::vector<std::string> DivideTokens(const std::string& linha);

// Converts a text to a 32-bit integer: decimal with an optional sign, or hexadecimal
// after $, x, X, 0x or 0X, whose 32-bit pattern is taken as is. Leading spaces are
// skipped. Anything else raises "'<text>' is not a valid integer value".
int32_t StrToInt(const std::string& texto);

}  // namespace tardomil
