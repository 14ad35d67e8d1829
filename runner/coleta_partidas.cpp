// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/coleta_partidas.h"

#include "relatos/linhas_por_busca.h"

namespace tardomil {

// Formats the match's text before taking the lock, so that threads don't wait for each other's
// formatting. Under the lock, the summary, the map of early matches and both streams change
// together.
void TColetaPartidas::Anota(int64_t partida, uint32_t semente, const TMedidaPartida& medida) {
    std::string linha = csv_ ? LinhaCsv(origem_, partida, semente, medida) : std::string();
    std::string buscas = porBusca_ ? LinhasPorBusca(resumo_.Arquivo, origem_, partida, semente, medida) : std::string();
    const std::lock_guard travado(trava_);
    resumo_.Anota(medida);
    if (csv_ || porBusca_) {
        adiantadas_.emplace(partida, std::pair(std::move(linha), std::move(buscas)));
        // If match 1 comes first it waits here; match 0 then writes both and leaves proxima_ at 2.
        for (auto proxima = adiantadas_.begin(); proxima != adiantadas_.end() && proxima->first == proxima_;
             ++proxima_) {
            if (csv_) *csv_ << proxima->second.first;
            if (porBusca_) *porBusca_ << proxima->second.second;
            proxima = adiantadas_.erase(proxima);
        }
    }
    ++feitas_;
}

}  // namespace tardomil
