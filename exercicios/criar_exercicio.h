// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "exercicios/exercicio.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// What replays a match: its scene, its options (the window's controls, the timeout,
// the search bound, the planner) and the seed its clock started at.
struct TOrigemDaPartida {
    std::vector<std::string> Cena;
    TOpcoesEscolhidas Opcoes;
    uint32_t Semente = 0;
};

// "Criar exercício": an exercise about the search the inspector shows, from the pick
// it stands at: the picks that follow, the F of that pick, one of its moves (a
// refused one when there is one), how the search ends and how the match ends. Refused,
// with why, when the origin does not replay that very search (random moves that the
// seed does not repeat, other options) or the exercise cannot be made of it.
std::variant<TExercicio, std::string> CriaExercicio(const TOrigemDaPartida& origem, const TRegistroPartida& registro,
                                                    int32_t busca, int32_t escolha);

// tardomil-sim --exercicio N: N next-pick questions drawn by the seed from every
// search of the match.
std::variant<TExercicio, std::string> ExercicioDeProximasEscolhas(const TOrigemDaPartida& origem, int32_t quantas);

}  // namespace tardomil
