// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace tardomil {

using LinhaDeTabela = std::vector<std::string>;

// Rows of cells (the first row the header) as aligned text: the first column to the
// left, the others to the right, two spaces apart, widths counted in characters
// rather than UTF-8 bytes so that accented headers line up. No trailing spaces.
std::string TabelaAlinhada(const std::vector<LinhaDeTabela>& linhas);

}  // namespace tardomil
