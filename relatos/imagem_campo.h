// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "memoria/janela_memoria.h"
#include "relatos/desenho_campo.h"

namespace tardomil {

// Pixels per cell of every picture of the main field (the SVG, the PNG, the GIF):
// 25 x 24 by 15 x 24, 600 x 360 pixels, as large as the page's field.
inline constexpr int32_t PixelsPorCelulaDaImagem = 24;
inline constexpr int32_t LarguraDaImagemDoCampo = TJanela::Colunas * PixelsPorCelulaDaImagem;
inline constexpr int32_t AlturaDaImagemDoCampo = TJanela::Linhas * PixelsPorCelulaDaImagem;

// The main field as an SVG picture: one square per cell, row by row from the top, each
// in its colour. The same colours give the same bytes wherever it is made.
std::string SvgDoCampo(const GradeDoCampo& grade);

// What the window shows now.
GradeDoCampo GradeDaJanela(const TJanelaMemoria& janela);

}  // namespace tardomil
