// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "janela/cores.h"

namespace tardomil {

// How dark a cell of the heat view is drawn: 0 for one pick, 1 for the most picked
// cell, on a logarithmic scale, so that a cell of ten picks still shows beside one of
// two thousand. Every heat view uses it, with the maximum it shares.
double ParteDoCalor(int32_t escolhas, int32_t maximo);
// The colour at a share of the scale, from pale (0) to dark (1); and that of a count.
TColor CorDaParteDoCalor(double parte);
TColor CorDoCalor(int32_t escolhas, int32_t maximo);

// The counts the scale's key names, from 1 to the maximum: the powers of ten that
// leave room for the maximum's label.
std::vector<int32_t> MarcasDaEscala(int32_t maximo);

}  // namespace tardomil
