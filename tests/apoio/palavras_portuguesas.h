// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <fstream>
#include <set>
#include <string>
#include <string_view>

namespace tardomil {

// The words that show a text is still Portuguese (palavras_portuguesas.txt, shared with
// the page's checks), read once.
inline const std::set<std::string>& PalavrasPortuguesas() {
    static const std::set<std::string> palavras = [] {
        std::set<std::string> lidas;
        std::ifstream arquivo(TARDOMIL_PALAVRAS_PORTUGUESAS);
        for (std::string palavra; arquivo >> palavra;) lidas.insert(palavra);
        return lidas;
    }();
    return palavras;
}

// The first word of the text that is Portuguese: one of the list, or one with a letter
// that English never writes (ãõçáéíóúâêôà); empty when there is none. Words of the
// allow-list (names, data) are passed over.
inline std::string PalavraPortuguesa(std::string_view texto, const std::set<std::string>& permitidas = {}) {
    static constexpr std::string_view kLetras[] = {"ã", "õ", "ç", "á", "é", "í", "ó", "ú", "â", "ê", "ô", "à",
                                                   "Ã", "Õ", "Ç", "Á", "É", "Í", "Ó", "Ú", "Â", "Ê", "Ô", "À"};
    const auto letra = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    };
    size_t i = 0;
    while (i < texto.size()) {
        if (!letra(texto[i])) {
            ++i;
            continue;
        }
        size_t fim = i;
        while (fim < texto.size() && letra(texto[fim])) ++fim;
        const std::string palavra(texto.substr(i, fim - i));
        i = fim;
        if (permitidas.count(palavra)) continue;
        std::string minuscula = palavra;
        for (char& c : minuscula)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (PalavrasPortuguesas().count(minuscula)) return palavra;
        for (const std::string_view l : kLetras)
            if (palavra.find(l) != std::string::npos) return palavra;
    }
    return "";
}

}  // namespace tardomil
