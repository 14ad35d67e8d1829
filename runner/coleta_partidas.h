// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <ostream>
#include <string>

#include "relatos/csv_partidas.h"
#include "relatos/medida_partida.h"
#include "relatos/resumo_arquivo.h"

namespace tardomil {

// Gathers the matches of one file as the threads finish them, in any order: adds
// each to the summary and writes the CSV rows in the order of k, holding back the
// rows that arrive early.
class TColetaPartidas {
public:
    // The rows go to csv when it is given.
    TColetaPartidas(TResumoArquivo& resumo, const TOrigemDoLote& origem, std::ostream* csv)
        : resumo_(resumo), origem_(origem), csv_(csv) {}

    // Safe to call from any thread.
    void Anota(int64_t partida, uint32_t semente, const TMedidaPartida& medida);

    // Matches gathered so far; the progress bar reads it while the threads play.
    const std::atomic<int64_t>& Feitas() const { return feitas_; }

private:
    TResumoArquivo& resumo_;
    const TOrigemDoLote& origem_;
    std::ostream* csv_;
    std::mutex trava_;
    std::map<int64_t, std::string> linhasAdiantadas_;
    int64_t proximaLinha_ = 0;
    std::atomic<int64_t> feitas_ = 0;
};

}  // namespace tardomil
