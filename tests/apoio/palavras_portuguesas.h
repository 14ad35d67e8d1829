// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tardomil {

// The words of tests/apoio/palavras_portuguesas.txt, which the checks of every English
// front end share.
inline const std::set<std::string>& PalavrasPortuguesas() {
    static const std::set<std::string> palavras = [] {
        std::set<std::string> lidas;
        std::ifstream arquivo(TARDOMIL_PALAVRAS_PORTUGUESAS);
        for (std::string linha; std::getline(arquivo, linha);)
            if (!linha.empty() && linha[0] != '#') lidas.insert(linha);
        return lidas;
    }();
    return palavras;
}

// What shows that a text is still Portuguese: one of those words, or a letter only
// Portuguese uses; empty when there is none. The allowed texts (names, data shown as
// they are, what a layer translated elsewhere gives) are taken out of it first.
inline std::string MarcaDePortugues(std::string texto, const std::vector<std::string>& permitidos = {}) {
    for (const std::string& permitido : permitidos)
        for (size_t onde; !permitido.empty() && (onde = texto.find(permitido)) != std::string::npos;)
            texto.erase(onde, permitido.size());
    for (const std::string_view letra : {"ã", "õ", "ç", "á", "é", "í", "ó", "ú", "â", "ê", "ô", "à", "Ã", "Õ", "Ç",
                                         "Á", "É", "Í", "Ó", "Ú", "Â", "Ê", "Ô", "À"})
        if (texto.find(letra) != std::string::npos) return std::string(letra);
    // A word is a run of letters; bytes past ASCII belong to the letters they spell.
    auto letra = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; };
    for (size_t i = 0; i < texto.size();) {
        if (!letra(static_cast<unsigned char>(texto[i]))) {
            ++i;
            continue;
        }
        size_t fim = i;
        while (fim < texto.size() && letra(static_cast<unsigned char>(texto[fim]))) ++fim;
        std::string palavra = texto.substr(i, fim - i);
        std::transform(palavra.begin(), palavra.end(), palavra.begin(),
                       [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c); });
        if (PalavrasPortuguesas().count(palavra)) return palavra;
        i = fim;
    }
    return {};
}

}  // namespace tardomil
