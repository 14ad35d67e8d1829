// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "relatos/resumo_arquivo.h"

namespace tardomil {

// The line that opens the summary: how many matches, on how many threads, and the
// seeds, so that any match can be replayed alone.
std::string AberturaDoResumo(int64_t partidas, int32_t tarefas, uint32_t semente);

// The summary as five aligned tables (outcomes, cycles per match, picks per search,
// planner and collisions, time), each with one row per file so that scenarios compare side by side.
std::string TextoDoResumo(const std::vector<TResumoArquivo>& resumos);

}  // namespace tardomil
