// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/celula_svg.h"

namespace tardomil {

namespace {

// Draws an inspector's cell shapes as SVG, moving each from the cell's own coordinates to the
// picture's by adding the cell's corner. The kind of shape picks the writer's call, and the
// shapes' strokes and the grid's lines share one helper for colour, width and dashes. Lines over
// the grid arrive in picture coordinates already, so they are not moved.
TTracoSvg Traco(TColor cor, double largura, bool tracejada) {
    TTracoSvg traco(cor, largura);
    // Dash and gap are multiples of the width, so a stroke twice as wide keeps its look, with
    // dashes twice as long.
    if (tracejada) traco.Tracejado = {Tracejado[0] * largura, Tracejado[1] * largura};
    return traco;
}

TTracoSvg Traco(const TFormaNaCelula& forma) { return Traco(forma.Traco, forma.LarguraDoTraco, forma.Tracejada); }

// The baseline that puts the text's bold digits where the window's painter puts them.
TPontoSvg PontoDoTexto(const TCelulaSvg& celula, const TFormaNaCelula& forma) {
    const double x = celula.X + forma.X;
    const double y = celula.Y + forma.Y;
    // SVG places text by its baseline and y grows downwards: at 10 pixels the baseline sits 2.2
    // above the shape's lower edge, which leaves room under the digits.
    const double embaixo = y + forma.Altura - forma.Pixels * 0.22;
    switch (forma.Lugar) {
        case LugarDoTexto::EmbaixoAEsquerda: return {x, embaixo};
        case LugarDoTexto::EmbaixoADireita: return {x + forma.Largura, embaixo};
        case LugarDoTexto::NoMeio: break;
    }
    // Pushing the baseline 0.36 of the text size below the middle centres the digits' height: a
    // shape 40 high with 10 pixel text gets it at 23.6 from the top.
    return {x + forma.Largura / 2, y + forma.Altura / 2 + forma.Pixels * 0.36};
}

// Must agree with the x that PontoDoTexto picks: the left edge goes with start, the right edge
// with end, the centre with middle.
std::string_view Ancora(LugarDoTexto lugar) {
    switch (lugar) {
        case LugarDoTexto::EmbaixoAEsquerda: return "start";
        case LugarDoTexto::EmbaixoADireita: return "end";
        case LugarDoTexto::NoMeio: break;
    }
    return "middle";
}

}  // namespace

void DesenhaFormaSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const TFormaNaCelula& forma) {
    const double x = celula.X + forma.X;
    const double y = celula.Y + forma.Y;
    switch (forma.Forma) {
        case FormaNaCelula::Retangulo:
            if (forma.Preenchida) svg.Retangulo(x, y, forma.Largura, forma.Altura, forma.Preenchimento);
            // The frame comes after the fill because SVG paints later elements on top; otherwise
            // the fill would cover the inner half of the stroke.
            if (forma.LarguraDoTraco > 0) svg.Moldura(x, y, forma.Largura, forma.Altura, Traco(forma));
            return;
        case FormaNaCelula::Circulo:
            svg.Circulo({x, y}, forma.Raio, forma.Preenchida ? &forma.Preenchimento : nullptr, Traco(forma));
            return;
        case FormaNaCelula::Poligono: {
            std::vector<TPontoSvg> pontos;
            for (const TPontoNaCelula& p : forma.Pontos) pontos.push_back({celula.X + p.X, celula.Y + p.Y});
            // Polygons are filled whatever Preenchida says; only rectangles and circles look at
            // it.
            svg.Poligono(pontos, forma.Preenchimento, Traco(forma));
            return;
        }
        case FormaNaCelula::Texto:
            svg.Texto(PontoDoTexto(celula, forma), forma.Texto, forma.Pixels, forma.Preenchimento, Ancora(forma.Lugar),
                      forma.Halo);
            return;
    }
}

void DesenhaFormasSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const std::vector<TFormaNaCelula>& formas) {
    for (const TFormaNaCelula& forma : formas) DesenhaFormaSvg(svg, celula, forma);
}

void DesenhaLinhaSvg(TEscritorSvg& svg, const std::vector<TPontoSvg>& pontos, const TTracoNaGrade& linha,
                     bool redondo) {
    if (pontos.size() < 2) return;
    TTracoSvg traco = Traco(linha.Cor, linha.Largura, linha.Tracejada);
    traco.Opacidade = linha.Opacidade;
    traco.Redondo = redondo;
    svg.Linha(pontos, traco);
}

}  // namespace tardomil
