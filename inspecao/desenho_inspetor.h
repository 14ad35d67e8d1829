// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "janela/cores.h"
#include "planner/registro_busca.h"

namespace tardomil {

// The inspector's own colours, apart from the main field's eleven: every front end and
// every picture of the inspector draws with these.
namespace CoresDoInspetor {
inline constexpr TCorRgb Fechado{240, 140, 0};       // a node already picked
inline constexpr TCorRgb Aberto{255, 228, 92};       // a node waiting in the open list
inline constexpr TCorRgb EscolhaAtual{255, 0, 255};  // the pick the player stands on
inline constexpr TCorRgb Alvo{255, 255, 255};        // a kick position, white on any ground
inline constexpr TCorRgb Margem{150, 150, 150};      // cells off the field
inline constexpr TCorRgb Caminho{0, 60, 200};        // the path from the start to the pick
inline constexpr TCorRgb Mantido{0, 150, 0};         // a candidate kept
inline constexpr TCorRgb Repetido{110, 110, 110};    // a candidate that repeats a state
inline constexpr TCorRgb Recusado{220, 0, 0};        // a candidate refused
inline constexpr TCorRgb CalorPouco{255, 245, 200};  // one pick on the cell
inline constexpr TCorRgb CalorMuito{140, 0, 40};     // the most picked cell
}  // namespace CoresDoInspetor

// From this side of a cell on, in pixels, every node shows its F (or every cell its
// heat); below it only the current pick's, as a number on each would cover the cell.
inline constexpr int LadoDosNumeros = 28;

// A candidate's fate as a short mark: "✓" kept, "=" repeat, "A" arrival, "C" crossing,
// "B" ball; and its colour: kept, repeat, refused.
std::string_view MarcaDoDestino(DestinoCandidato destino);
TCorRgb CorDoDestino(DestinoCandidato destino);

}  // namespace tardomil
