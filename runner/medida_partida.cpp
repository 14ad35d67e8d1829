/*
 * Plays one match on an in-memory window and measures its searches. Two callbacks given to the
 * match fill a single result as it runs, and the totals are worked out from the noted searches
 * when asked for.
 */
#include "runner/medida_partida.h"

#include <algorithm>
#include <numeric>

#include "memoria/janela_memoria.h"
#include "planner/busca_a.h"
#include "runner/simulador.h"

namespace tardomil {

namespace {

// Both tests count: a search that finds its final node just as it reaches the limit did not stop
// there.
bool ParouNoLimite(const TBuscaA& busca) { return busca.NohFinal == nullptr && busca.Escolhas() >= busca.LimiteBusca; }

}  // namespace

int64_t TMedidaPartida::EscolhasTotal() const {
    // The int64_t{0} start makes the sum run in 64 bits; a plain 0 would add in int.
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
    partida.AposBusca = [&medida](const TBuscaA& busca) {
        medida.EscolhasPorBusca.push_back(busca.Escolhas());
        if (ParouNoLimite(busca)) ++medida.BuscasNoLimite;
    };
    partida.AposCiclo = [&medida](const TArquivoDados&, int32_t) { ++medida.Ciclos; };
    medida.Fim = JogaPartida(opcoes, janela, std::move(partida));
    return medida;
}

}  // namespace tardomil
