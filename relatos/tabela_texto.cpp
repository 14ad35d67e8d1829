// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/tabela_texto.h"

#include <algorithm>

namespace tardomil {

namespace {

// UTF-8 continuation bytes (10xxxxxx) add no character.
size_t Caracteres(const std::string& texto) {
    return static_cast<size_t>(std::count_if(texto.begin(), texto.end(),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string TabelaAlinhada(const std::vector<LinhaDeTabela>& linhas) {
    std::vector<size_t> larguras;
    for (const LinhaDeTabela& linha : linhas) {
        // Rows may differ in length. The widths grow to the longest row, and a shorter one simply
        // ends early, with no empty cells made up for it.
        if (larguras.size() < linha.size()) larguras.resize(linha.size(), 0);
        for (size_t c = 0; c < linha.size(); ++c) larguras[c] = std::max(larguras[c], Caracteres(linha[c]));
    }
    std::string texto;
    for (const LinhaDeTabela& linha : linhas) {
        std::string saida;
        for (size_t c = 0; c < linha.size(); ++c) {
            // The subtraction is unsigned and cannot wrap, because the first pass made each width
            // at least as large as every cell in its column. In a column 8 wide, "média" is 6
            // bytes but 5 characters, so it gets 3 spaces.
            const std::string enchimento(larguras[c] - Caracteres(linha[c]), ' ');
            if (c > 0) saida += "  ";
            saida += c == 0 ? linha[c] + enchimento : enchimento + linha[c];
        }
        while (!saida.empty() && saida.back() == ' ') saida.pop_back();
        texto += saida + '\n';
    }
    return texto;
}

}  // namespace tardomil
