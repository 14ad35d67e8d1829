// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>

#include "relatos/csv_partidas.h"
#include "relatos/medida_partida.h"
#include "relatos/resumo_arquivo.h"

namespace tardomil {

// Gathers the matches of one batch as the threads finish them, in any order: adds
// each to the summary and writes its CSV row and its lines per search in the order
// of k, holding back those that arrive early.
class TColetaPartidas {
public:
    // The rows go to csv, the lines per search to porBusca, each when it is given.
    TColetaPartidas(TResumoArquivo& resumo, const TOrigemDoLote& origem, std::ostream* csv,
                    std::ostream* porBusca = nullptr)
        : resumo_(resumo), origem_(origem), csv_(csv), porBusca_(porBusca) {}

    // Safe to call from any thread.
    void Anota(int64_t partida, uint32_t semente, const TMedidaPartida& medida);

    // Matches gathered so far; the progress bar reads it while the threads play.
    const std::atomic<int64_t>& Feitas() const { return feitas_; }

private:
    TResumoArquivo& resumo_;
    const TOrigemDoLote& origem_;
    std::ostream* csv_;
    std::ostream* porBusca_;
    std::mutex trava_;
    // A match's CSV row and its lines per search, until those before it are written.
    std::map<int64_t, std::pair<std::string, std::string>> adiantadas_;
    int64_t proxima_ = 0;
    std::atomic<int64_t> feitas_ = 0;
};

}  // namespace tardomil
