// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioma/formata.h"

namespace tardomil {

// Fills the markers in a single pass over the template, so a "%1" inside a value is not expanded.
// A marker without a value stays as written: with two values, "%3" is kept.
std::string FormataLista(std::string_view modelo, const std::string* valores, int quantos) {
    std::string texto;
    texto.reserve(modelo.size());
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        const char c = modelo[i];
        if (c == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
            const int indice = modelo[i + 1] - '1';
            if (indice < quantos) {
                texto += valores[indice];
                ++i;
                continue;
            }
        }
        texto += c;
    }
    return texto;
}

}  // namespace tardomil
