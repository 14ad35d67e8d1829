// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/medida_partida.h"

#include <algorithm>
#include <numeric>

#include "memoria/janela_memoria.h"
#include "planner/busca_a.h"
#include "runner/simulador.h"

namespace tardomil {

namespace {

// No route, yet nodes still open: only the bound ends a search that way. (One whose
// open list ran empty on its last allowed pick gave up for want of nodes.)
bool ParouNoLimite(const TBuscaA& busca) { return busca.NohFinal == nullptr && !busca.Abertos().empty(); }

}  // namespace

int64_t TMedidaPartida::EscolhasTotal() const {
    return std::accumulate(EscolhasPorBusca.begin(), EscolhasPorBusca.end(), int64_t{0});
}

int32_t TMedidaPartida::EscolhasMax() const {
    return EscolhasPorBusca.empty() ? 0 : *std::max_element(EscolhasPorBusca.begin(), EscolhasPorBusca.end());
}

TMedidaPartida JogaEMede(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, uint32_t relogio) {
    TJanelaMemoria janela;
    PreparaJanela(opcoes, linhas, relogio, janela);
    TMedidaPartida medida;
    OpcoesPartida partida;
    medida.Variante = opcoes.Variante;
    partida.AposBusca = [&medida](const TBuscaA& busca) {
        medida.EscolhasPorBusca.push_back(busca.Escolhas());
        if (ParouNoLimite(busca)) ++medida.BuscasNoLimite;
        if (busca.NohFinal) medida.PassosPorRota.push_back(static_cast<int32_t>(busca.NohFinal->G));
    };
    partida.AoColidir = [&medida](const TColisao&) { ++medida.Colisoes; };
    partida.AposCiclo = [&medida](const TArquivoDados&, int32_t) { ++medida.Ciclos; };
    medida.Fim = JogaPartida(opcoes, janela, std::move(partida));
    return medida;
}

}  // namespace tardomil
