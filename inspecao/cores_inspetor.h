// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "janela/cores.h"

namespace tardomil {

// The inspector's own colours, apart from the main field's eleven, the same in every
// front end and every picture.
namespace CorDoInspetor {
inline constexpr TColor Fechado = Rgb(240, 140, 0);          // a node already picked
inline constexpr TColor Aberto = Rgb(255, 228, 92);          // a node waiting in the open list
inline constexpr TColor EscolhaAtual = Rgb(255, 0, 255);     // the pick the player stands on
inline constexpr TColor Alvo = Rgb(255, 255, 255);           // a kick position, white on any ground
inline constexpr TColor Margem = Rgb(150, 150, 150);         // cells off the field
inline constexpr TColor Caminho = Rgb(0, 60, 200);           // the path from the start to the pick
inline constexpr TColor Mantido = Rgb(0, 150, 0);            // a candidate kept
inline constexpr TColor Repetido = Rgb(110, 110, 110);       // a candidate that repeats a state
inline constexpr TColor Recusado = Rgb(220, 0, 0);           // a candidate refused
inline constexpr TColor CalorPouco = Rgb(255, 245, 200);     // one pick on the cell
inline constexpr TColor CalorMuito = Rgb(140, 0, 40);        // the most picked cell
inline constexpr TColor NaoAdmissivel = Rgb(110, 0, 190);    // H above the steps really left
inline constexpr TColor NaoConsistente = Rgb(0, 150, 190);   // H falling by more than the step
inline constexpr TColor Apontada = Rgb(0, 255, 255);         // the cell the read-out describes
inline constexpr TColor Rota = clLime;                       // the final route, as the main field shows it
inline constexpr TColor AdversarioDepois = clRed;            // the ring of an opponent at the pick's t + 1
}  // namespace CorDoInspetor

}  // namespace tardomil
