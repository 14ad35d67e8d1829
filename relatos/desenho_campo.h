// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "janela/cores.h"
#include "janela/janela.h"

namespace tardomil {

// The colour of every cell, indexed [X][Y] like the window's grid.
using GradeDoCampo = std::array<std::array<TColor, TJanela::Linhas>, TJanela::Colunas>;

// The character that stands for a colour in the text drawing.
std::string_view SimboloDaCor(TColor cor);

// The field as text, with column numbers above and row numbers at the left. With
// cores, each cell also gets its own colour as a terminal background.
std::string DesenhaCampo(const GradeDoCampo& grade, bool cores);

// What each symbol of the drawing means.
std::string LegendaDoCampo();

}  // namespace tardomil
