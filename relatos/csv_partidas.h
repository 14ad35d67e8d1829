// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "relatos/medida_partida.h"

namespace tardomil {

// One field as RFC 4180 wants it: in double quotes, its own doubled, when it holds
// a comma, a double quote, a CR or an LF; as it is otherwise.
std::string CampoCsv(std::string_view texto);

// The header line and the line of match k of a file, each ending in LF.
std::string CabecalhoCsv();
std::string LinhaCsv(std::string_view arquivo, int64_t partida, uint32_t semente, const TMedidaPartida& medida);

}  // namespace tardomil
