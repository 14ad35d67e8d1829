// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/variante.h"

#include <array>
#include <utility>

namespace tardomil {

namespace {

constexpr std::array<std::pair<TipoHeuristica, std::string_view>, 3> kHeuristicas = {{
    {TipoHeuristica::Manhattan, "manhattan"},
    {TipoHeuristica::Chebyshev, "chebyshev"},
    {TipoHeuristica::Zero, "zero"},
}};

constexpr std::array<std::pair<TipoPlanejador, std::string_view>, 2> kPlanejadores = {{
    {TipoPlanejador::Tempo, "tempo"},
    {TipoPlanejador::SemTempo, "sem-tempo"},
}};

template <typename Tipo, size_t N>
std::string_view Nome(const std::array<std::pair<Tipo, std::string_view>, N>& tabela, Tipo tipo) {
    for (const auto& [t, nome] : tabela)
        if (t == tipo) return nome;
    return {};
}

template <typename Tipo, size_t N>
std::optional<Tipo> DoNome(const std::array<std::pair<Tipo, std::string_view>, N>& tabela, std::string_view nome) {
    for (const auto& [t, n] : tabela)
        if (n == nome) return t;
    return std::nullopt;
}

template <typename Tipo, size_t N>
std::vector<std::string_view> Nomes(const std::array<std::pair<Tipo, std::string_view>, N>& tabela) {
    std::vector<std::string_view> nomes;
    for (const auto& par : tabela) nomes.push_back(par.second);
    return nomes;
}

}  // namespace

std::string_view NomeDaHeuristica(TipoHeuristica heuristica) { return Nome(kHeuristicas, heuristica); }
std::string_view NomeDoPlanejador(TipoPlanejador planejador) { return Nome(kPlanejadores, planejador); }
std::optional<TipoHeuristica> HeuristicaDoNome(std::string_view nome) { return DoNome(kHeuristicas, nome); }
std::optional<TipoPlanejador> PlanejadorDoNome(std::string_view nome) { return DoNome(kPlanejadores, nome); }
std::vector<std::string_view> NomesDasHeuristicas() { return Nomes(kHeuristicas); }
std::vector<std::string_view> NomesDosPlanejadores() { return Nomes(kPlanejadores); }

std::string NomeDaVariante(const TVariantePlanejador& variante) {
    std::string nome(NomeDoPlanejador(variante.Planejador));
    nome += " × ";
    nome += NomeDaHeuristica(variante.Heuristica);
    return nome;
}

}  // namespace tardomil
