// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/colisoes.h"

#include <algorithm>

namespace tardomil {

// Turns the scenario's opponents into a plain list of cells and compares two such lists, taken
// before and after a step, with the robot's own move, matching opponents by their index.
std::vector<TEstado> CelulasDosAdversarios(const TArquivoDados& dados) {
    std::vector<TEstado> celulas;
    for (int32_t i = 0; i < dados.Adversarios.Count(); ++i) {
        const TAdversario& a = dados.Adversarios.Items(i);
        celulas.push_back({a.X, a.Y});
    }
    return celulas;
}

std::vector<TColisao> ColisoesDoPasso(const TEstado& roboAntes, const TEstado& roboDepois,
                                      std::span<const TEstado> antes, std::span<const TEstado> depois) {
    const bool reto = roboDepois.X == roboAntes.X || roboDepois.Y == roboAntes.Y;
    std::vector<TColisao> colisoes;
    for (size_t i = 0; i < std::min(antes.size(), depois.size()); ++i) {
        const bool chegada = depois[i] == roboDepois;
        // A robot going from (4,5) to (5,5) while an opponent goes from (5,5) to (4,5) swaps cells
        // with it. The same swap along a diagonal fails reto and is not reported.
        const bool cruzamento = reto && depois[i] == roboAntes && antes[i] == roboDepois;
        if (chegada || cruzamento) colisoes.push_back({roboDepois, static_cast<int32_t>(i), !chegada});
    }
    return colisoes;
}

}  // namespace tardomil
