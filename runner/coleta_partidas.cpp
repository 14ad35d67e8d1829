// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/coleta_partidas.h"


namespace tardomil {

void TColetaPartidas::Anota(int64_t partida, uint32_t semente, const TMedidaPartida& medida) {
    std::string linha = csv_ ? LinhaCsv(origem_, partida, semente, medida) : std::string();
    const std::lock_guard travado(trava_);
    resumo_.Anota(medida);
    if (csv_) {
        linhasAdiantadas_.emplace(partida, std::move(linha));
        for (auto proxima = linhasAdiantadas_.begin();
             proxima != linhasAdiantadas_.end() && proxima->first == proximaLinha_; ++proximaLinha_) {
            *csv_ << proxima->second;
            proxima = linhasAdiantadas_.erase(proxima);
        }
    }
    ++feitas_;
}

}  // namespace tardomil
