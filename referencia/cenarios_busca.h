// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scenarios for the planner's tests and benchmarks, built directly in the record.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>

#include "world/arquivo_dados.h"

namespace tardomil::cenarios {

inline void PoeAdversario(TArquivoDados& dados, TAdversario adversario) {
    dados.Adversarios.Adiciona(std::make_unique<TAdversario>(adversario));
    dados.NumAdversarios = dados.Adversarios.Count();
}

// The robot on (roboX, roboY), the ball (and the goal cell) on (bolaX, bolaY), the
// goal in column 20 on rows 5 to 9, and the kick positions of that ball.
inline TArquivoDados Cenario(int32_t roboX, int32_t roboY, int32_t bolaX, int32_t bolaY,
                             std::initializer_list<TAdversario> adversarios = {}) {
    TArquivoDados dados;
    dados.Robo = {roboX, roboY};
    dados.Bola.X = dados.Objetivo.X = bolaX;
    dados.Bola.Y = dados.Objetivo.Y = bolaY;
    dados.GolX1 = dados.GolX2 = 20;
    dados.GolY1 = 5;
    dados.GolY2 = 9;
    dados.GeraAlvos();
    for (const TAdversario& a : adversarios) PoeAdversario(dados, a);
    return dados;
}

// A search that cannot succeed: opponents stand still on the three kick positions of
// the ball on (18, 7), so it runs until the bound on picks.
inline TArquivoDados CenarioSemSaida() { return Cenario(2, 7, 18, 7, {{17, 7, 0, 0}, {17, 6, 0, 0}, {17, 8, 0, 0}}); }

// Robot, ball and goal column anywhere on the field, a goal mouth that mostly holds
// the ball's row (so that there are kick positions), 0 to 8 opponents with
// velocities from -2 to 2 per cycle.
inline TArquivoDados CenarioAleatorio(std::mt19937& gerador) {
    auto entre = [&gerador](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(gerador); };
    TArquivoDados dados;
    dados.Robo = {entre(0, 24), entre(0, 14)};
    dados.Bola.X = dados.Objetivo.X = entre(0, 24);
    dados.Bola.Y = dados.Objetivo.Y = entre(0, 14);
    dados.GolX1 = dados.GolX2 = entre(0, 24);
    dados.GolY1 = dados.Bola.Y - entre(0, 3);
    dados.GolY2 = dados.GolY1 + entre(0, 5);
    dados.GeraAlvos();
    for (int32_t n = entre(0, 8); n > 0; --n)
        PoeAdversario(dados, {entre(0, 24), entre(0, 14), entre(-2, 2), entre(-2, 2)});
    return dados;
}

// A crowded field: like CenarioAleatorio, with 20 to 60 opponents, many of them
// standing still, so that searches meet refusals at every step and often give up.
inline TArquivoDados CenarioLotado(std::mt19937& gerador) {
    auto entre = [&gerador](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(gerador); };
    TArquivoDados dados = CenarioAleatorio(gerador);
    for (int32_t n = entre(20, 60); n > 0; --n) {
        const bool parado = entre(0, 2) == 0;
        PoeAdversario(dados, {entre(0, 24), entre(0, 14), parado ? 0 : entre(-2, 2), parado ? 0 : entre(-2, 2)});
    }
    return dados;
}

}  // namespace tardomil::cenarios
