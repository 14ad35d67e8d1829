// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct TVariantePlanejador {
    TipoHeuristica Heuristica = TipoHeuristica::Manhattan;
    TipoPlanejador Planejador = TipoPlanejador::Tempo;

    bool operator==(const TVariantePlanejador&) const = default;
};

// The planners compared side by side, the program's own first.
inline constexpr std::array<TVariantePlanejador, 4> kVariantesComparadas = {{
    {TipoHeuristica::Manhattan, TipoPlanejador::Tempo},
    {TipoHeuristica::Chebyshev, TipoPlanejador::Tempo},
    {TipoHeuristica::Zero, TipoPlanejador::Tempo},
    {TipoHeuristica::Manhattan, TipoPlanejador::SemTempo},
}};

// The names the command line, the trace and the inspector use.
std::string_view NomeDaHeuristica(TipoHeuristica heuristica);
std::string_view NomeDoPlanejador(TipoPlanejador planejador);
std::optional<TipoHeuristica> HeuristicaDoNome(std::string_view nome);
std::optional<TipoPlanejador> PlanejadorDoNome(std::string_view nome);
// Every name, in order.
std::vector<std::string_view> NomesDasHeuristicas();
std::vector<std::string_view> NomesDosPlanejadores();

// "tempo × manhattan"
std::string NomeDaVariante(const TVariantePlanejador& variante);

}  // namespace tardomil
