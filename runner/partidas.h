// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "relatos/csv_partidas.h"
#include "relatos/resumo_arquivo.h"
#include "runner/opcoes_simulador.h"

namespace tardomil {

// The clock seed of match k: semente + k, wrapping as the 32-bit clock does.
uint32_t SementeDaPartida(uint32_t semente, int64_t partida);

// Where the matches of a file report while they run; each may be left out.
struct SaidasDasPartidas {
    // One CSV row per match, in the order of k.
    std::ostream* Csv = nullptr;
    // One JSON line per search of each match, in the order of k.
    std::ostream* PorBusca = nullptr;
    // A terminal to draw the progress bar on.
    std::ostream* Terminal = nullptr;
};

// Plays opcoes.Partidas matches of the scenario (its file named by origem, which the
// CSV rows carry), each on a window of its own, on
// `tarefas` threads; match k's clock starts at SementeDaPartida(semente, k). The
// result does not depend on the number of threads.
TResumoArquivo JogaPartidasDoArquivo(const OpcoesSimulador& opcoes, const TOrigemDoLote& origem,
                                     const std::vector<std::string>& linhas, uint32_t semente, int32_t tarefas,
                                     const SaidasDasPartidas& saidas = {});

}  // namespace tardomil
