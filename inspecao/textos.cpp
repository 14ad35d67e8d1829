// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/textos.h"

namespace tardomil {

std::string Contagem(int64_t quantidade, std::string_view singular, std::string_view plural) {
    std::string texto = std::to_string(quantidade);
    texto += ' ';
    texto += quantidade == 1 ? singular : plural;
    return texto;
}

// Built piece by piece: GCC 12 warns wrongly on a chain of + that starts with a literal.
std::string TextoDaCelula(int64_t x, int64_t y) {
    std::string texto = "(";
    texto += std::to_string(x);
    texto += ", ";
    texto += std::to_string(y);
    texto += ')';
    return texto;
}

std::string TextoDaCelula(const TEstado& celula) { return TextoDaCelula(celula.X, celula.Y); }

std::string Maiuscula(std::string frase) {
    if (!frase.empty() && frase[0] >= 'a' && frase[0] <= 'z') frase[0] = static_cast<char>(frase[0] - 'a' + 'A');
    return frase;
}

}  // namespace tardomil
