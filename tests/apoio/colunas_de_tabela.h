// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace tardomil {

// The cells of a row of an aligned table (TabelaAlinhada): columns stand two or more
// spaces apart.
inline std::vector<std::string> ColunasDaLinha(const std::string& linha) {
    std::vector<std::string> colunas;
    for (size_t i = 0; i < linha.size();) {
        const size_t fim = linha.find("  ", i);
        colunas.push_back(linha.substr(i, fim - i));
        if (fim == std::string::npos) break;
        i = linha.find_first_not_of(' ', fim);
    }
    return colunas;
}

}  // namespace tardomil
