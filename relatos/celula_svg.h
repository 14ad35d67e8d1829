// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "inspecao/vista_celula.h"
#include "relatos/escritor_svg.h"

namespace tardomil {

// A cell of an inspector's picture: its upper left corner and its side, in pixels.
struct TCelulaSvg {
    double X = 0;
    double Y = 0;
    int Lado = 0;

    TPontoSvg Centro() const { return {X + Lado / 2.0, Y + Lado / 2.0}; }
};

// The marks of the inspector's field as the window draws them, in SVG: the ground of
// a cell and what covers it whole (field, goal or margin, then the layer's node or
// the heat); what stands on it (the discs, the kick position's corner, the
// candidate's fate, the frames, the waits and F); a line through cells' centres, the
// final route or the path to the current pick.
void DesenhaFundoSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const TVistaCelula& vista, bool foraDoCampo,
                     bool calor, int32_t calorMaximo);
void DesenhaFrenteSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const TVistaCelula& vista, bool calor);
void DesenhaLinhaSvg(TEscritorSvg& svg, const std::vector<TPontoSvg>& centros, int lado, bool rota);

}  // namespace tardomil
