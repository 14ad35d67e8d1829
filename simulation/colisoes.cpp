// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/colisoes.h"

#include <algorithm>

#include "planner/regras_movimento.h"

namespace tardomil {

// Judges one step of the robot against each opponent's step by asking the planner's movement rules
// whether they would refuse it, and returns the refusals as collisions. ColisoesDoPasso works on
// bare cells, which CelulasDosAdversarios copies out of the scenario, so that positions taken
// before a step can still be compared after the scenario has moved on.
std::string_view NomeDoPasso(PassoDaColisao passo) {
    switch (passo) {
        case PassoDaColisao::Rota: return "rota";
        case PassoDaColisao::Espera: return "espera";
        case PassoDaColisao::ChuteParado: return "chute_parado";
        case PassoDaColisao::Voo: return "voo";
    }
    return "";
}

std::vector<TEstado> CelulasDosAdversarios(const TArquivoDados& dados) {
    std::vector<TEstado> celulas;
    for (int32_t i = 0; i < dados.Adversarios.Count(); ++i) {
        const TAdversario& a = dados.Adversarios.Items(i);
        celulas.push_back({a.X, a.Y});
    }
    return celulas;
}

std::vector<TColisao> ColisoesDoPasso(const TEstado& roboAntes, const TEstado& roboDepois,
                                      std::span<const TEstado> antes, std::span<const TEstado> depois,
                                      PassoDaColisao passo) {
    std::vector<TColisao> colisoes;
    const int32_t ordem = OrdemDoMovimento(roboAntes, roboDepois);
    // A negative ordem cannot index the nine destinations, so such a step yields no collisions.
    if (ordem < 0) return colisoes;
    for (size_t i = 0; i < std::min(antes.size(), depois.size()); ++i) {
        // Cleared for each opponent, so that a refusal found here belongs to opponent i alone.
        std::array<DestinoCandidato, 9> destinos{};
        RecusasDoAdversario(roboAntes, {antes[i].X, antes[i].Y}, {depois[i].X, depois[i].Y}, destinos);
        const DestinoCandidato destino = destinos[static_cast<size_t>(ordem)];
        if (destino == DestinoCandidato::RecusaChegada || destino == DestinoCandidato::RecusaCruzamento)
            colisoes.push_back({roboDepois, static_cast<int32_t>(i), destino == DestinoCandidato::RecusaCruzamento, passo});
    }
    return colisoes;
}

}  // namespace tardomil
