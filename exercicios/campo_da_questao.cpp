// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/campo_da_questao.h"

#include <algorithm>

namespace tardomil {

// Decides how much of the inspector's field shows while a question is up, and what is drawn over
// it. A cell is copied and the copy loses what the view hides; the view's marks are picked by time
// layer; and a mark's kind becomes a list of shapes whose sizes come from the cell's side and
// whose colour comes from CorDaMarca.
TVistaCelula CelulaNaQuestao(const TVistaCelula& celula, const TVistaDaQuestao& vista) {
    TVistaCelula visivel = celula;
    if (!vista.MostraValores) {
        visivel.Noh = EstadoDoNoh::Nenhum;
        visivel.F = 0;
    }
    if (!vista.MostraCandidatos) visivel.Candidato = false;
    return visivel;
}

// One description covers both kinds of data, so hiding either one silences it whole.
bool DescreveCelulasNaQuestao(const TVistaDaQuestao& vista) { return vista.MostraValores && vista.MostraCandidatos; }

std::vector<TMarcaCampo> MarcasNaCamada(const TVistaDaQuestao& vista, int32_t tempo) {
    std::vector<TMarcaCampo> marcas;
    // A negative Tempo stands for every layer: for tempo 3, marks at -1 and 3 pass and one at 2
    // does not.
    for (const TMarcaCampo& marca : vista.Marcas)
        if (marca.Tempo < 0 || marca.Tempo == tempo) marcas.push_back(marca);
    return marcas;
}

TColor CorDaMarca(TipoMarca tipo) {
    switch (tipo) {
        case TipoMarca::Pergunta: return Rgb(0, 200, 255);
        case TipoMarca::Resposta: return Rgb(255, 120, 0);
        case TipoMarca::Escolha: return Rgb(255, 0, 255);
        case TipoMarca::MenorF: return Rgb(255, 255, 255);
        case TipoMarca::Adversario: return Rgb(220, 0, 0);
        case TipoMarca::PosicaoChute: return Rgb(255, 255, 0);
        case TipoMarca::Caminho: return Rgb(0, 60, 200);
        // The route takes the green after the switch, which also gives a value outside the
        // enumeration a colour.
        case TipoMarca::Rota: break;
    }
    return Rgb(0, 255, 0);
}

namespace {

TFormaNaCelula Contornada(TFormaNaCelula forma, TColor cor, double largura, bool tracejada = false) {
    forma.Traco = cor;
    forma.LarguraDoTraco = largura;
    forma.Tracejada = tracejada;
    return forma;
}

TFormaNaCelula Poligono(std::vector<TPontoNaCelula> pontos) {
    TFormaNaCelula forma;
    forma.Forma = FormaNaCelula::Poligono;
    forma.Pontos = std::move(pontos);
    return forma;
}

// A frame whose outer edge stands recuo pixels inside the cell's.
TFormaNaCelula Moldura(double lado, double largura, double recuo, TColor cor, bool tracejada) {
    TFormaNaCelula forma;
    // Half the stroke is added because the stroke is taken as centred on the rectangle's line:
    // with lado 36, largura 4 and recuo 4, the line stands at 6, the rectangle is 24 wide and the
    // stroke covers 4 to 8.
    const double meio = recuo + largura / 2;
    forma.X = forma.Y = meio;
    // In a very small cell the insets outgrow the side (lado 8, largura 2, recuo 4 gives -2), so
    // the size stops at zero.
    forma.Largura = forma.Altura = std::max(0.0, lado - 2 * meio);
    return Contornada(std::move(forma), cor, largura, tracejada);
}

TFormaNaCelula Disco(double lado, double raio, TColor cor) {
    TFormaNaCelula forma;
    forma.Forma = FormaNaCelula::Circulo;
    forma.X = forma.Y = lado / 2;
    forma.Raio = raio;
    forma.Preenchida = true;
    forma.Preenchimento = cor;
    return Contornada(std::move(forma), clBlack, 1);
}

}  // namespace

std::vector<TFormaNaCelula> FormasDaMarca(TipoMarca tipo, double lado) {
    const TColor cor = CorDaMarca(tipo);
    // Below 18 pixels a side the stroke stays at 2. The three frames use this width as their step:
    // at 36 pixels they cover 0 to 4, 4 to 8 and 8 to 12 from the edge, without overlapping.
    const double largura = std::max(2.0, lado / 9);
    const double meio = lado / 2;
    switch (tipo) {
        case TipoMarca::Pergunta: return {Moldura(lado, largura, 0, cor, false)};
        case TipoMarca::Resposta: return {Moldura(lado, largura, largura, cor, true)};
        case TipoMarca::Escolha: return {Moldura(lado, largura, 2 * largura, cor, false)};
        case TipoMarca::MenorF: {
            TFormaNaCelula anel;
            anel.Forma = FormaNaCelula::Circulo;
            anel.X = anel.Y = meio;
            anel.Raio = lado * 0.3;
            return {Contornada(std::move(anel), cor, largura)};
        }
        case TipoMarca::Adversario: {
            const double braco = lado * 0.3;
            // Two polygons of two points each, one per diagonal; a single polygon of four points
            // would join the arms' ends.
            return {Contornada(Poligono({{meio - braco, meio - braco}, {meio + braco, meio + braco}}), cor, largura),
                    Contornada(Poligono({{meio - braco, meio + braco}, {meio + braco, meio - braco}}), cor, largura)};
        }
        case TipoMarca::PosicaoChute: {
            const double r = lado * 0.32;
            return {Contornada(Poligono({{meio, meio - r}, {meio + r, meio}, {meio, meio + r}, {meio - r, meio}}), cor,
                               largura)};
        }
        case TipoMarca::Caminho: return {Disco(lado, lado * 0.1, cor)};
        case TipoMarca::Rota: break;
    }
    return {Disco(lado, lado * 0.16, cor)};
}

}  // namespace tardomil
