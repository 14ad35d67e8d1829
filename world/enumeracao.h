// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iterator>
#include <string>
#include <string_view>

namespace tardomil {

// "a, b e c": the parts with ", " between them and the conjunction ("e", "ou",
// "nem") before the last.
template <typename Partes>
std::string Enumera(const Partes& partes, std::string_view conjuncao) {
    std::string texto;
    for (size_t i = 0; i < std::size(partes); ++i) {
        if (i > 0) {
            if (i + 1 == std::size(partes))
                ((texto += ' ') += conjuncao) += ' ';
            else
                texto += ", ";
        }
        texto += partes[i];
    }
    return texto;
}

}  // namespace tardomil
