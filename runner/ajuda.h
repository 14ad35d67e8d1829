// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tardomil {

// The text --ajuda prints, every option as the options table gives it.
std::string TextoDeAjuda();

// The text --versao prints: the program's name and version.
std::string TextoDaVersao();

}  // namespace tardomil
