// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/abertos_antes.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <tuple>

#include "planner/noh.h"

namespace tardomil {

namespace {

// Rebuilds the planner's open list as it stood before a given pick by replaying the recorded picks
// in order, then answers which nodes have the least F and which one the tie-break takes. Each node
// is built here with F = G * 1000 + H in thousandths, so G 3 and H 2500 give 5500, and the
// comparisons stay in whole numbers.
TNohAberto Aberto(const TEstado& celula, int64_t g, const TMedidaHeuristica& medida, int32_t chegada, int32_t pai) {
    const int64_t h = TNOH::EmMilesimos(medida.Mede(celula, static_cast<int32_t>(g)));
    return {celula, g, h, g * 1000 + h, chegada, pai};
}

}  // namespace

std::vector<TNohAberto> AbertosAntesDaEscolha(const TRegistroBusca& busca, int32_t escolha,
                                              const TMedidaHeuristica& medida) {
    if (busca.Escolhas.empty() || escolha < 0) return {};
    // Each state (cell, G) stands at most once in the open list.
    std::map<std::tuple<int32_t, int32_t, int64_t>, TNohAberto> abertos;
    int32_t chegadas = 0;
    const TEstado& inicio = busca.Escolhas.front().Noh.Celula;
    abertos.emplace(std::tuple{inicio.X, inicio.Y, int64_t{0}}, Aberto(inicio, 0, medida, chegadas++, -1));
    // A pick index past the end of the record is cut to its size, which gives the list left after
    // the last pick.
    const auto ate = std::min(static_cast<size_t>(escolha), busca.Escolhas.size());
    for (size_t j = 0; j < ate; ++j) {
        const TEscolhaRegistrada& tomada = busca.Escolhas[j];
        // The taken node leaves before its successors join; they carry its G plus one, so a node
        // taken at G 3 adds nodes at G 4.
        abertos.erase({tomada.Noh.Celula.X, tomada.Noh.Celula.Y, tomada.Noh.G});
        for (const TCandidatoRegistrado& c : tomada.Candidatos)
            if (c.Destino == DestinoCandidato::Novo || c.Destino == DestinoCandidato::Objetivo)
                abertos.emplace(std::tuple{c.Celula.X, c.Celula.Y, tomada.Noh.G + 1},
                                Aberto(c.Celula, tomada.Noh.G + 1, medida, chegadas++, static_cast<int32_t>(j)));
    }
    std::vector<TNohAberto> lista;
    lista.reserve(abertos.size());
    for (const auto& par : abertos) lista.push_back(par.second);
    // The map runs by X, Y and G, so the order of joining has to be restored from Chegada.
    std::sort(lista.begin(), lista.end(),
              [](const TNohAberto& a, const TNohAberto& b) { return a.Chegada < b.Chegada; });
    return lista;
}

int64_t MenorF(const std::vector<TNohAberto>& abertos) {
    // Stays the result when the list is empty.
    int64_t menor = std::numeric_limits<int64_t>::max();
    for (const TNohAberto& noh : abertos) menor = std::min(menor, noh.FMilesimos);
    return menor;
}

std::vector<TNohAberto> DeMenorF(const std::vector<TNohAberto>& abertos) {
    const int64_t menor = MenorF(abertos);
    std::vector<TNohAberto> nos;
    std::copy_if(abertos.begin(), abertos.end(), std::back_inserter(nos),
                 [menor](const TNohAberto& noh) { return noh.FMilesimos == menor; });
    return nos;
}

const TNohAberto& EscolhaDoLivro(const std::vector<TNohAberto>& abertos) {
    // The reference points into the caller's vector, so that vector must outlive it.
    return *std::min_element(abertos.begin(), abertos.end(), [](const TNohAberto& a, const TNohAberto& b) {
        return std::tie(a.FMilesimos, a.HMilesimos, a.Chegada) < std::tie(b.FMilesimos, b.HMilesimos, b.Chegada);
    });
}

}  // namespace tardomil
