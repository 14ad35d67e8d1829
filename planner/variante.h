// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/expressao_heuristica.h"

namespace tardomil {

// What H estimates for a cell.
enum class TipoHeuristica : uint8_t {
    // Columns plus rows to the nearest kick position: the program's own. It counts a
    // diagonal step as two, so it can exceed the steps really left.
    Manhattan,
    // King moves to the search's own goal: the nearest kick position while the goal
    // cell is the ball's, the goal cell itself while the ball flies. Never more than
    // the steps left, and it drops by at most 1 a step.
    Chebyshev,
    // No estimate at all: the search grows by G alone, as Dijkstra's does.
    Zero,
    // The user's own (TExpressaoHeuristica), measured like Chebyshev to the search's
    // goal cells, H being its least value over them.
    Expressao,
};

// What the planner knows of the opponents.
enum class TipoPlanejador : uint8_t {
    // States are cells at time indexes and each opponent is predicted on its line:
    // the program's own.
    Tempo,
    // States are cells alone and each opponent's present cell is a wall, wherever it
    // will move.
    SemTempo,
};

// Which node of equal F the search picks first (planner/ORDEM.md).
enum class TipoDesempate : uint8_t {
    // The order the program's quicksort leaves among equal F: its own.
    Programa,
    // The textbook's: least F, then least H, then the node that joined the open list
    // first. Every pick can be foretold by hand.
    Livro,
};

struct TVariantePlanejador {
    TipoHeuristica Heuristica = TipoHeuristica::Manhattan;
    TipoPlanejador Planejador = TipoPlanejador::Tempo;
    TipoDesempate Desempate = TipoDesempate::Programa;
    // Set exactly when Heuristica is Expressao; shared, as it never changes once
    // compiled, by every copy of the variant (the matches of a batch run side by side).
    std::shared_ptr<const TExpressaoHeuristica> Expressao = nullptr;

    // Two expressions are the same heuristic when their texts are.
    bool operator==(const TVariantePlanejador& outra) const;
};

// The planners compared side by side, the program's own first.
inline const std::array<TVariantePlanejador, 4> kVariantesComparadas = {{
    {TipoHeuristica::Manhattan, TipoPlanejador::Tempo},
    {TipoHeuristica::Chebyshev, TipoPlanejador::Tempo},
    {TipoHeuristica::Zero, TipoPlanejador::Tempo},
    {TipoHeuristica::Manhattan, TipoPlanejador::SemTempo},
}};

// The names the command line, the trace and the inspector use; HeuristicaDoNome
// knows the three named heuristics only.
std::string_view NomeDaHeuristica(TipoHeuristica heuristica);
std::string_view NomeDoPlanejador(TipoPlanejador planejador);
std::optional<TipoHeuristica> HeuristicaDoNome(std::string_view nome);
std::optional<TipoPlanejador> PlanejadorDoNome(std::string_view nome);
// Every name, in order.
std::vector<std::string_view> NomesDasHeuristicas();
std::vector<std::string_view> NomesDosPlanejadores();

std::string_view NomeDoDesempate(TipoDesempate desempate);
std::optional<TipoDesempate> DesempateDoNome(std::string_view nome);
std::vector<std::string_view> NomesDosDesempates();

// The heuristic a user wrote: one of the names above ("manhattan", "chebyshev",
// "zero") or an expression. Sets the variant's heuristic and returns nothing, or
// leaves the variant as it was and returns why the text is neither.
std::optional<TErroExpressao> DefineHeuristica(TVariantePlanejador& variante, std::string_view texto);

// The heuristic's name, or the expression's text.
std::string NomeDaHeuristica(const TVariantePlanejador& variante);

// "tempo × manhattan"; "tempo × max(adx, ady) × desempate livro".
std::string NomeDaVariante(const TVariantePlanejador& variante);

}  // namespace tardomil
