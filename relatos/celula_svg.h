// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "inspecao/desenho_celula.h"
#include "relatos/escritor_svg.h"

namespace tardomil {

// A cell of an inspector's picture: its upper left corner and its side, in pixels.
struct TCelulaSvg {
    double X = 0;
    double Y = 0;
    int Lado = 0;

    TPontoSvg Centro() const { return {X + Lado / 2.0, Y + Lado / 2.0}; }
};

// The shapes of inspecao/desenho_celula.h in SVG, on that cell, in their order.
void DesenhaFormasSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const std::vector<TFormaNaCelula>& formas);
void DesenhaFormaSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const TFormaNaCelula& forma);
// A line over the grid: through cells' centres (with round ends), between the cells.
void DesenhaLinhaSvg(TEscritorSvg& svg, const std::vector<TPontoSvg>& pontos, const TTracoNaGrade& traco,
                     bool redondo = false);

}  // namespace tardomil
