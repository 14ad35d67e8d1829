// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "inspecao/cores_inspetor.h"
#include "inspecao/vista_celula.h"

namespace tardomil {

// What a cell of an inspector's field draws, and where, so that every front end draws
// the same marks and none hides another down to the smallest cells: the things on the
// cell as outlined discs in the middle, a kick position as a white corner at the upper
// left, a candidate's fate as a circle at the upper right, the waits at the lower left,
// F (or the heat) at the lower right, and the frames along the edge.

// The things drawn as discs, side by side in this order.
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
// The number at the lower right: the node's F, or the picks on the cell with the heat;
// empty when there is none, or no room for it.
std::string NumeroDaCelula(const TVistaCelula& vista, bool calor, double lado);
// The waits at the lower left: "×2", or "2" on a small cell; empty without a wait.
std::string TextoDasEsperas(const TVistaCelula& vista, double lado);

}  // namespace tardomil
