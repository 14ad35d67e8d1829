// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace tardomil {

// The monkey's dice; one seed replays the same choices.
class TSorteio {
public:
    explicit TSorteio(uint32_t semente) : gerador_(semente) {}

    // Both ends can be drawn, and minimo must not exceed maximo.
    int Entre(int minimo, int maximo) { return std::uniform_int_distribution<int>(minimo, maximo)(gerador_); }
    bool Chance(double probabilidade) { return std::bernoulli_distribution(probabilidade)(gerador_); }
    // The vector must not be empty, and the returned reference lives only as long as its element.
    template <typename T>
    const T& Um(const std::vector<T>& opcoes) {
        return opcoes[static_cast<size_t>(Entre(0, static_cast<int>(opcoes.size()) - 1))];
    }
    uint32_t Bruto() { return static_cast<uint32_t>(gerador_()); }

private:
    // Each draw advances this one generator, so adding or reordering draws changes the choices
    // that follow.
    std::mt19937 gerador_;
};

}  // namespace tardomil
