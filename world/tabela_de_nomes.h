// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tardomil {

// A fixed table of the words for the values of an enumeration, read both ways: what
// the command line, the files and the links call each value.
template <typename Tipo, size_t N>
using TTabelaDeNomes = std::array<std::pair<Tipo, std::string_view>, N>;

template <typename Tipo, size_t N>
std::string_view NomeNaTabela(const TTabelaDeNomes<Tipo, N>& tabela, Tipo tipo) {
    for (const auto& [t, nome] : tabela)
        if (t == tipo) return nome;
    return {};
}

template <typename Tipo, size_t N>
std::optional<Tipo> ValorNaTabela(const TTabelaDeNomes<Tipo, N>& tabela, std::string_view nome) {
    for (const auto& [t, n] : tabela)
        if (n == nome) return t;
    return std::nullopt;
}

// Every name, in the table's order.
template <typename Tipo, size_t N>
std::vector<std::string_view> NomesDaTabela(const TTabelaDeNomes<Tipo, N>& tabela) {
    std::vector<std::string_view> nomes;
    for (const auto& par : tabela) nomes.push_back(par.second);
    return nomes;
}

}  // namespace tardomil
