// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace tardomil {

// A sentence of the catalog with its %1...%9 filled in, so that each language puts the
// values where its grammar wants them (the same markers as the Qt windows' texts).
std::string FormataLista(std::string_view modelo, const std::string* valores, int quantos);

inline std::string ComoTexto(std::string_view texto) { return std::string(texto); }
inline std::string ComoTexto(const char* texto) { return std::string(texto); }
inline std::string ComoTexto(const std::string& texto) { return texto; }
template <std::integral T>
std::string ComoTexto(T valor) { return std::to_string(valor); }

template <class... T>
std::string Formata(std::string_view modelo, const T&... valores) {
    const std::string textos[] = {std::string(), ComoTexto(valores)...};
    return FormataLista(modelo, textos + 1, static_cast<int>(sizeof...(T)));
}

}  // namespace tardomil
