// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "inspecao/vista_celula.h"
#include "janela/cores.h"
#include "planner/registro_busca.h"

namespace tardomil {

// The inspector's own colours, apart from the main field's eleven: every front end and
// every picture of the inspector draws with these.
namespace CoresDoInspetor {
inline constexpr TCorRgb Fechado{240, 140, 0};         // a node already picked
inline constexpr TCorRgb Aberto{255, 228, 92};         // a node waiting in the open list
inline constexpr TCorRgb EscolhaAtual{255, 0, 255};    // the pick the player stands on
inline constexpr TCorRgb Alvo{255, 255, 255};          // a kick position, white on any ground
inline constexpr TCorRgb Margem{150, 150, 150};        // cells off the field
inline constexpr TCorRgb Caminho{0, 60, 200};          // the path from the start to the pick
inline constexpr TCorRgb Mantido{0, 150, 0};           // a candidate kept
inline constexpr TCorRgb Repetido{110, 110, 110};      // a candidate that repeats a state
inline constexpr TCorRgb Recusado{220, 0, 0};          // a candidate refused
inline constexpr TCorRgb CalorPouco{255, 245, 200};    // one pick on the cell
inline constexpr TCorRgb CalorMuito{140, 0, 40};       // the most picked cell
inline constexpr TCorRgb NaoAdmissivel{110, 0, 190};   // H above the steps really left
inline constexpr TCorRgb NaoConsistente{0, 150, 190};  // H falling by more than the step
}  // namespace CoresDoInspetor

// From this side of a cell on, in pixels, every node shows its F (or every cell its
// heat); below it only the current pick's, as a number on each would cover the cell.
inline constexpr int LadoDosNumeros = 28;

// Where the marks of a cell of the inspector's field go, for a cell of lado pixels, so
// that none hides another at any size; in pixels from the cell's upper left corner.
namespace MedidasDaCelula {
// The goal's black left around a node or heat on the goal, else a pixel of the ground.
int Borda(const TVistaCelula& vista, int lado);
// The dashed ring of an opponent at t + 1.
double RaioDoAnel(int lado);
double LarguraDoAnel(int lado);
// The kick position's white corner: the legs of its triangle.
double PernaDoAlvo(int lado);
// The candidate's fate, a circle in the upper right corner; its letter only from
// RaioComLetra on.
double RaioDoSelo(int lado);
inline constexpr double RaioComLetra = 4.5;
// Each frame along the edge (the route's, the goal cell's, the current pick's).
int LarguraDaMoldura(int lado);
// A line through cells' centres: the final route, or the path to the current pick.
int LarguraDaLinha(int lado, bool rota);
// The waits' and F's text, and a font's pixels for a size asked.
double PixelsDosNumeros(int lado);
int PixelsDaFonte(double pixels);
}  // namespace MedidasDaCelula

// What stands on a cell (opponent, goalkeeper, ball, robot) as discs side by side in
// its middle, smaller the more there are.
struct TDiscoNaCelula {
    TCorRgb Cor;
    double X = 0;
    double Y = 0;
    double Raio = 0;
};
std::vector<TDiscoNaCelula> DiscosDaCelula(const TVistaCelula& vista, int lado);

// The checker's findings on a cell's state: a triangle pointing down from the middle of
// its top for each (not admissible, then not consistent), side by side; X and Y are its
// upper left corner.
struct TAchadoNaCelula {
    TCorRgb Cor;
    double X = 0;
    double Y = 0;
    double Largura = 0;
    double Altura = 0;
};
std::vector<TAchadoNaCelula> AchadosDaCelula(const TVistaCelula& vista, int lado);

// A node's F as the cell writes it: a whole number, or thousandths with a decimal comma.
std::string TextoDoF(const TVistaCelula& vista);

// A candidate's fate as a short mark: "✓" kept, "=" repeat, "A" arrival, "C" crossing,
// "B" ball; and its colour: kept, repeat, refused.
std::string_view MarcaDoDestino(DestinoCandidato destino);
TCorRgb CorDoDestino(DestinoCandidato destino);

}  // namespace tardomil
