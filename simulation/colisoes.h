// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "world/arquivo_dados.h"

namespace tardomil {

// Which of the robot's steps met an opponent.
enum class PassoDaColisao : uint8_t {
    Rota,         // a step along a route of several steps, a planned wait included
    Espera,       // the robot stood still: its search found no route to follow
    ChuteParado,  // it kicked from the kick position it stood on, and stayed there
    Voo,          // a step, or a stand, while the ball flew
};

inline constexpr std::array<PassoDaColisao, 4> kPassosDaColisao = {
    PassoDaColisao::Rota, PassoDaColisao::Espera, PassoDaColisao::ChuteParado, PassoDaColisao::Voo};

// "rota", "espera", "chute_parado", "voo": the names the reports print.
std::string_view NomeDoPasso(PassoDaColisao passo);

// A step of the robot that the program's own planner refuses: it ends on the cell an
// opponent ends on (an arrival), or, moving straight, it exchanges cells with one (a
// crossing). A planner that ignores time takes such steps; so does a robot standing
// still (with no route, or kicking from where it stands) while an opponent steps onto
// it, and one that steps where an opponent was predicted to leave, when the flight
// ends before the opponents move. A diagonal exchange is no collision: the rules let
// the robot make it.
struct TColisao {
    TEstado Celula;          // the robot's cell after the step
    int32_t Adversario = 0;  // the opponent's position in the scenario's list
    bool Cruzamento = false;
    PassoDaColisao Passo = PassoDaColisao::Rota;

    bool operator==(const TColisao&) const = default;
};

std::vector<TEstado> CelulasDosAdversarios(const TArquivoDados& dados);

// The collisions of the robot's step from roboAntes to roboDepois while the opponents
// stepped from antes to depois (the same opponents in the same order), judged by the
// planner's own rules.
std::vector<TColisao> ColisoesDoPasso(const TEstado& roboAntes, const TEstado& roboDepois,
                                      std::span<const TEstado> antes, std::span<const TEstado> depois,
                                      PassoDaColisao passo = PassoDaColisao::Rota);

}  // namespace tardomil
