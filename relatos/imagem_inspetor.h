// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "inspecao/comparacao_busca.h"
#include "inspecao/modelo_inspetor.h"

namespace tardomil {

// Pixels per cell of the inspector's field as a picture: every node's F shows.
inline constexpr int32_t PixelsPorCelulaDoInspetor = 32;
// And of each field of "Comparar".
inline constexpr int32_t PixelsPorCelulaDaComparacao = 20;

// The inspector's field as it stands (the chosen search at its layer and pick, with
// its margin, or the heat of its picks) as an SVG picture, drawn as the window draws
// it: the grid's cells of PixelsPorCelulaDoInspetor, its lines, the path and the
// route, and every cell's marks; the mouse's outline and the focus frame are not the
// picture's. Its title names the search, the pick and the layer.
std::string SvgDoInspetor(const TModeloInspetor& modelo, bool calor);

// "Comparar" as an SVG picture: the sentence on Manhattan's route, the shared heat
// scale with its key, and each planner's field side by side as ColunasDaComparacao
// says, with its name, what it does and its sentence.
std::string SvgDaComparacao(const TComparacaoBusca& comparacao);

}  // namespace tardomil
