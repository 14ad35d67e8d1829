// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/variante.h"

#include <array>
#include <utility>
#include <variant>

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

constexpr std::array<std::pair<TipoDesempate, std::string_view>, 2> kDesempates = {{
    {TipoDesempate::Programa, "programa"},
    {TipoDesempate::Livro, "livro"},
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

// An expression has no name of its own: the variant's text says which one it is.
std::string_view NomeDaHeuristica(TipoHeuristica heuristica) {
    return heuristica == TipoHeuristica::Expressao ? "expressão" : Nome(kHeuristicas, heuristica);
}
std::string_view NomeDoPlanejador(TipoPlanejador planejador) { return Nome(kPlanejadores, planejador); }
std::optional<TipoHeuristica> HeuristicaDoNome(std::string_view nome) { return DoNome(kHeuristicas, nome); }
std::optional<TipoPlanejador> PlanejadorDoNome(std::string_view nome) { return DoNome(kPlanejadores, nome); }
std::vector<std::string_view> NomesDasHeuristicas() { return Nomes(kHeuristicas); }
std::vector<std::string_view> NomesDosPlanejadores() { return Nomes(kPlanejadores); }

std::string_view NomeDoDesempate(TipoDesempate desempate) { return Nome(kDesempates, desempate); }
std::optional<TipoDesempate> DesempateDoNome(std::string_view nome) { return DoNome(kDesempates, nome); }
std::vector<std::string_view> NomesDosDesempates() { return Nomes(kDesempates); }

bool TVariantePlanejador::operator==(const TVariantePlanejador& outra) const {
    return Heuristica == outra.Heuristica && Planejador == outra.Planejador && Desempate == outra.Desempate &&
           (Expressao == nullptr ? outra.Expressao == nullptr
                                 : outra.Expressao != nullptr && Expressao->Texto() == outra.Expressao->Texto());
}

std::optional<TErroExpressao> DefineHeuristica(TVariantePlanejador& variante, std::string_view texto) {
    if (const auto nomeada = HeuristicaDoNome(texto)) {
        variante.Heuristica = *nomeada;
        variante.Expressao.reset();
        return std::nullopt;
    }
    auto compilada = TExpressaoHeuristica::Compila(texto);
    if (auto* erro = std::get_if<TErroExpressao>(&compilada)) return std::move(*erro);
    variante.Heuristica = TipoHeuristica::Expressao;
    variante.Expressao = std::make_shared<const TExpressaoHeuristica>(std::get<TExpressaoHeuristica>(std::move(compilada)));
    return std::nullopt;
}

std::string NomeDaHeuristica(const TVariantePlanejador& variante) {
    if (variante.Expressao) return variante.Expressao->Texto();
    return std::string(NomeDaHeuristica(variante.Heuristica));
}

std::string NomeDaVariante(const TVariantePlanejador& variante) {
    std::string nome(NomeDoPlanejador(variante.Planejador));
    nome += " × ";
    nome += NomeDaHeuristica(variante);
    if (variante.Desempate != TipoDesempate::Programa) {
        nome += ", desempate do ";
        nome += NomeDoDesempate(variante.Desempate);
    }
    return nome;
}

}  // namespace tardomil
