// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inspecao/cores_inspetor.h"
#include "inspecao/vista_celula.h"

namespace tardomil {

// What a cell of an inspector's field draws, in which order and at which size, so that
// the window, the page and the pictures draw the same marks and none hides another
// down to the smallest cells: the things on the cell as outlined discs in the middle,
// a kick position as a white corner at the upper left, a candidate's fate as a circle
// at the upper right, the checker's findings as triangles at the top, the waits at the
// lower left, F (or the heat) at the lower right, and the frames along the edge. Each
// front end only draws the shapes given here.

// The things drawn as discs, side by side in this order; and the checker's findings,
// a triangle each, side by side in this order.
struct TCoisaDaCelula {
    bool TVistaCelula::*Campo;
    TColor Cor;
};
inline constexpr std::array<TCoisaDaCelula, 4> CoisasDaCelula = {{
    {&TVistaCelula::Adversario, clRed},
    {&TVistaCelula::Goleiro, clMaroon},
    {&TVistaCelula::Bola, clWhite},
    {&TVistaCelula::Robo, clBlue},
}};
inline constexpr std::array<TCoisaDaCelula, 2> AchadosDaCelula = {{
    {&TVistaCelula::NaoAdmissivel, CorDoInspetor::NaoAdmissivel},
    {&TVistaCelula::NaoConsistente, CorDoInspetor::NaoConsistente},
}};

// The frames along the edge, the outermost first; one that Recua takes its width, so
// that the next stands inside it and stays visible.
struct TMolduraDaCelula {
    bool TVistaCelula::*Campo;
    TColor Cor;
    bool Tracejada;
    bool Recua;
};
inline constexpr std::array<TMolduraDaCelula, 3> MoldurasDaCelula = {{
    {&TVistaCelula::RotaNoTempo, CorDoInspetor::Rota, false, true},
    {&TVistaCelula::Objetivo, clWhite, true, false},
    {&TVistaCelula::EscolhaAtual, CorDoInspetor::EscolhaAtual, false, true},
}};

// The ground: the field, the goal or the margin.
TColor CorDoChao(bool gol, bool foraDoCampo);
// A node of the layer: closed or open.
TColor CorDoNoh(EstadoDoNoh noh);

// A candidate's fate: "✓" kept, "=" repeat, "A" arrival, "C" crossing, "B" ball; and
// its circle's colour.
std::string_view MarcaDoDestino(DestinoCandidato destino);
TColor CorDoDestino(DestinoCandidato destino);

// From this side on, in pixels, every node shows its F, every cell its heat and each
// wait its "×"; below it only the current pick's F, as a number on each would cover
// the cell.
inline constexpr int LadoDosNumeros = 28;
// The numbers' size in pixels: a third of the cell, but never under what a phone's
// screen still reads, so that the current pick's F on a small cell spills over it.
double PixelsDosNumeros(double lado);
// The number at the lower right: the node's F (a whole number, or its thousandths), or
// the picks on the cell with the heat; empty when there is none, or no room for it.
std::string NumeroDaCelula(const TVistaCelula& vista, bool calor, double lado);
// The waits at the lower left: "×2", or "2" on a small cell; empty without a wait.
std::string TextoDasEsperas(const TVistaCelula& vista, double lado);

// A dashed line's dash and gap, in widths of the line.
inline constexpr std::array<double, 2> Tracejado = {4, 2};

struct TPontoNaCelula {
    double X = 0;
    double Y = 0;
};

enum class FormaNaCelula : uint8_t { Retangulo, Circulo, Poligono, Texto };
// Where a text stands in its box.
enum class LugarDoTexto : uint8_t { EmbaixoAEsquerda, EmbaixoADireita, NoMeio };

// One shape a cell draws, in pixels from the cell's upper left corner.
struct TFormaNaCelula {
    FormaNaCelula Forma = FormaNaCelula::Retangulo;
    // A rectangle's or a text's box; a circle's centre (X, Y).
    double X = 0;
    double Y = 0;
    double Largura = 0;
    double Altura = 0;
    double Raio = 0;
    std::vector<TPontoNaCelula> Pontos;  // a polygon's corners
    bool Preenchida = false;
    TColor Preenchimento = clBlack;
    // The outline, none of width 0, dashed as Tracejado says.
    double LarguraDoTraco = 0;
    TColor Traco = clBlack;
    bool Tracejada = false;
    // A text in bold type of Pixels whole pixels, in the colour Preenchimento; with a
    // light halo it reads on any ground.
    std::string Texto;
    int32_t Pixels = 0;
    LugarDoTexto Lugar = LugarDoTexto::NoMeio;
    bool Halo = false;
};

// A cell of lado pixels: its ground and what covers it whole (the layer's node, or the
// heat on a scale up to calorMaximo), then what stands on it, bottom to top.
std::vector<TFormaNaCelula> FundoDaCelula(const TVistaCelula& vista, double lado, bool foraDoCampo, bool calor,
                                          int32_t calorMaximo);
std::vector<TFormaNaCelula> FrenteDaCelula(const TVistaCelula& vista, double lado, bool calor);

// A line drawn over a grid of cells of lado pixels: through the cells' centres, the
// final route (thick) or the path to the current pick (dashed, with round ends both);
// between the cells; and the field's edge inside the margin.
struct TTracoNaGrade {
    TColor Cor = clBlack;
    double Largura = 1;
    double Opacidade = 1;
    bool Tracejada = false;
};
TTracoNaGrade LinhaPelasCelulas(double lado, bool rota);
inline constexpr TTracoNaGrade LinhasEntreCelulas{clBlack, 1, 60 / 255.0, false};
inline constexpr TTracoNaGrade BordaDoCampo{clWhite, 2, 1, false};

// Drawn over a grid's cells, on one cell: the ring where a route without time would
// meet an opponent, and the frame of the cell the read-out describes.
TFormaNaCelula AnelDoEncontro(double lado);
TFormaNaCelula MolduraDaApontada(double lado);

}  // namespace tardomil
