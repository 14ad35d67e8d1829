// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/linhas_por_busca.h"

#include <nlohmann/json.hpp>

#include "relatos/desfecho.h"

namespace tardomil {

namespace {

using json = nlohmann::ordered_json;

}  // namespace

// Turns each measured search into one compact JSON object ended by a newline and returns them
// joined, or an empty string when the match made no search. What belongs to the whole match is
// repeated on each line, so a line can be read alone. arquivo must already be valid UTF-8, since
// dump() throws on other bytes.
std::string LinhasPorBusca(std::string_view arquivo, const TOrigemDoLote& origem, int64_t partida, uint32_t semente,
                           const TMedidaPartida& medida) {
    // Made an object at once, so that a batch without swept options writes {} and not null.
    json varridos = json::object();
    for (const auto& [nome, valor] : origem.Varridos) varridos[nome] = valor;
    std::string linhas;
    for (const TBuscaMedida& busca : medida.Buscas) {
        json colisoes = {{"total", busca.Colisoes.Total()}};
        for (const auto& [tipo, quantas] : busca.Colisoes.PorTipo()) colisoes[std::string(tipo)] = quantas;
        // The keys keep this order because the type is ordered_json. passos is null unless a route
        // was found, which keeps a route of 0 steps apart from no route.
        const json linha = {{"arquivo", arquivo},
                            {"varridos", varridos},
                            {"planejador", NomeDoPlanejador(medida.Variante.Planejador)},
                            {"heuristica", NomeDaHeuristica(medida.Variante)},
                            {"partida", partida},
                            {"semente", semente},
                            {"ciclo", busca.Ciclo},
                            {"voo", busca.Voo},
                            {"resultado", PalavraDoFimDaBusca(busca.Fim)},
                            {"passos", busca.Fim == FimDaBusca::Rota ? json(busca.Passos) : json(nullptr)},
                            {"escolhas", busca.Escolhas},
                            {"abertos", busca.AbertosNoFim},
                            {"colisoes", std::move(colisoes)}};
        (linhas += linha.dump()) += '\n';
    }
    return linhas;
}

}  // namespace tardomil
