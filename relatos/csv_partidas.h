// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "relatos/medida_partida.h"

namespace tardomil {

// One field as RFC 4180 wants it: in double quotes, its own doubled, when it holds
// a comma, a double quote, a CR or an LF; as it is otherwise.
std::string CampoCsv(std::string_view texto);

// Arguments as one line a POSIX shell reads back into them: each that holds anything
// but letters, digits and _ @ % + = : , . / - in single quotes.
std::string LinhaDeShell(const std::vector<std::string>& argumentos);

// Where the rows of one batch come from, the same for each of its matches.
struct TOrigemDoLote {
    // The scene file's name as its bytes, so that the field opens that very file.
    std::string Arquivo;
    // The options that play each match, but for the seed (the row's own), as
    // tardomil-sim's arguments (ArgumentosDaPartida).
    std::vector<std::string> Argumentos;
    // The SHA-256 of the scene file's bytes.
    std::string Sha256DaCena;
    // Each swept option's name and the value the batch plays, in the order of
    // --varrer; the header names a column for each.
    std::vector<std::pair<std::string, std::string>> Varridos;
};

// The header line, with a column for each swept option of the batches at the end,
// and the line of match k of a batch, each ending in LF. Every row carries the
// program's version.
std::string CabecalhoCsv(const TOrigemDoLote& origem);
std::string LinhaCsv(const TOrigemDoLote& origem, int64_t partida, uint32_t semente, const TMedidaPartida& medida);

}  // namespace tardomil
