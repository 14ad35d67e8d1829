// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/imagem_campo.h"

#include "idioma/idioma.h"
#include "relatos/escritor_svg.h"

namespace tardomil {

// Draws the field's colours as an SVG of squares, and copies a window's colours into the grid that
// the drawing takes. The cell at x 3, y 2 lands at 72, 48 pixels.
std::string SvgDoCampo(const GradeDoCampo& grade) {
    TEscritorSvg svg(LarguraDaImagemDoCampo, AlturaDaImagemDoCampo, Tr("Campo do Tardomil"));
    constexpr double lado = PixelsPorCelulaDaImagem;
    for (int32_t y = 0; y < TJanela::Linhas; ++y)
        for (int32_t x = 0; x < TJanela::Colunas; ++x)
            svg.Retangulo(x * lado, y * lado, lado, lado, grade[static_cast<size_t>(x)][static_cast<size_t>(y)]);
    return svg.Termina();
}

GradeDoCampo GradeDaJanela(const TJanelaMemoria& janela) {
    // Starts without values; the loops below set every cell.
    GradeDoCampo grade;
    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y) grade[static_cast<size_t>(x)][static_cast<size_t>(y)] = janela.Cor(x, y);
    return grade;
}

}  // namespace tardomil
