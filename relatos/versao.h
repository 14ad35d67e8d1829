// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace tardomil {

// The program's version ("3.0"), which --versao prints and every report that must be
// traced to the program that made it carries.
std::string_view VersaoDoPrograma();

}  // namespace tardomil
