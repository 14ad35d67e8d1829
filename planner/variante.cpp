// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/variante.h"

#include <variant>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "world/tabela_de_nomes.h"

namespace tardomil {

namespace {

// Turns the three choices of a planner variant into names and back, and sets a variant's heuristic
// from text a user wrote. Each table serves both directions, so a name that is shown is also the
// one looked up. DefineHeuristica asks the table first and compiles the text only when no name
// matches, while NomeDaVariante joins the parts into one description.
constexpr TTabelaDeNomes<TipoHeuristica, 3> kHeuristicas = {{
    {TipoHeuristica::Manhattan, "manhattan"},
    {TipoHeuristica::Chebyshev, "chebyshev"},
    {TipoHeuristica::Zero, "zero"},
}};

constexpr TTabelaDeNomes<TipoPlanejador, 2> kPlanejadores = {{
    {TipoPlanejador::Tempo, "tempo"},
    {TipoPlanejador::SemTempo, "sem-tempo"},
}};

constexpr TTabelaDeNomes<TipoDesempate, 2> kDesempates = {{
    {TipoDesempate::Programa, "programa"},
    {TipoDesempate::Livro, "livro"},
}};

}  // namespace

// An expression has no name of its own: the variant's text says which one it is.
std::string_view NomeDaHeuristica(TipoHeuristica heuristica) {
    // Expressao has no row in kHeuristicas, so it is answered before the table is asked.
    return heuristica == TipoHeuristica::Expressao ? "expressão" : NomeNaTabela(kHeuristicas, heuristica);
}
std::string_view NomeDoPlanejador(TipoPlanejador planejador) { return NomeNaTabela(kPlanejadores, planejador); }
std::optional<TipoHeuristica> HeuristicaDoNome(std::string_view nome) { return ValorNaTabela(kHeuristicas, nome); }
std::optional<TipoPlanejador> PlanejadorDoNome(std::string_view nome) { return ValorNaTabela(kPlanejadores, nome); }
std::vector<std::string_view> NomesDasHeuristicas() { return NomesDaTabela(kHeuristicas); }
std::vector<std::string_view> NomesDosPlanejadores() { return NomesDaTabela(kPlanejadores); }

std::string_view NomeDoDesempate(TipoDesempate desempate) { return NomeNaTabela(kDesempates, desempate); }
std::optional<TipoDesempate> DesempateDoNome(std::string_view nome) { return ValorNaTabela(kDesempates, nome); }
std::vector<std::string_view> NomesDosDesempates() { return NomesDaTabela(kDesempates); }

bool TVariantePlanejador::operator==(const TVariantePlanejador& outra) const {
    // One variant with an expression and one without are unequal; the null tests come first
    // because Texto() is read through both pointers. Separately compiled expressions have
    // different pointers, hence the comparison by text.
    return Heuristica == outra.Heuristica && Planejador == outra.Planejador && Desempate == outra.Desempate &&
           (Expressao == nullptr ? outra.Expressao == nullptr
                                 : outra.Expressao != nullptr && Expressao->Texto() == outra.Expressao->Texto());
}

std::optional<TErroExpressao> DefineHeuristica(TVariantePlanejador& variante, std::string_view texto) {
    if (const auto nomeada = HeuristicaDoNome(texto)) {
        variante.Heuristica = *nomeada;
        // An expression left from an earlier call would still be shown by NomeDaHeuristica and
        // would make this variant unequal to a plain one of the same name.
        variante.Expressao.reset();
        return std::nullopt;
    }
    auto compilada = TExpressaoHeuristica::Compila(texto);
    // Nothing in variante has been written yet, so a text that fails to compile leaves it
    // untouched.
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
    const std::string_view planejador = NomeDoPlanejador(variante.Planejador);
    // The program's own tie-break goes unmentioned: "tempo × manhattan" alone, but "tempo ×
    // manhattan, desempate do livro" for Livro, before any translation.
    if (variante.Desempate == TipoDesempate::Programa)
        return Formata("%1 × %2", planejador, NomeDaHeuristica(variante));
    return Formata(Tr("%1 × %2, desempate do %3"), planejador, NomeDaHeuristica(variante),
                   NomeDoDesempate(variante.Desempate));
}

}  // namespace tardomil
