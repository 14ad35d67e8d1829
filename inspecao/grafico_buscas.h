// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "janela/cores.h"
#include "planner/registro_busca.h"

namespace tardomil {

// The chart of the picks each search of the match took, one bar a search, coloured by
// how the search ended. Its title in Portuguese, to be shown through Tr.
inline constexpr std::string_view TituloDoGrafico = "Nós escolhidos por busca";

// The outcomes in the chart's key, in its order; each with its name in the current
// language and its bars' colour.
inline constexpr std::array<FimDaBusca, 3> DesfechosDoGrafico = {FimDaBusca::Rota, FimDaBusca::Limite,
                                                                 FimDaBusca::Esgotada};
std::string_view NomeDoDesfecho(FimDaBusca fim);
TColor CorDoDesfecho(FimDaBusca fim);

// The value axis: a round step (1, 2 or 5 times a power of ten) for about five ticks,
// and its top, the first tick at or above the tallest bar.
struct TEixoDasEscolhas {
    int64_t Passo = 1;
    int64_t Topo = 1;

    bool operator==(const TEixoDasEscolhas&) const = default;
};
TEixoDasEscolhas EixoDasEscolhas(int32_t maximo);

// The searches whose bars get a label, when a label needs the room of barrasPorRotulo
// bars, in the order to draw them: the chosen search first (none when -1), then every
// n-th search from the first, leaving out those whose label would touch the chosen
// one's. A front end draws each label that does not touch one already drawn.
std::vector<int32_t> BuscasRotuladas(int32_t total, int32_t barrasPorRotulo, int32_t escolhida);

}  // namespace tardomil
