// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "relatos/resumo_arquivo.h"
#include "relatos/tabela_texto.h"

namespace tardomil {

// The line that opens the summary: how many matches (for each combination of the
// options swept, when some are), on how many threads, and the seeds, so that any
// match can be replayed alone.
std::string AberturaDoResumo(int64_t partidas, int32_t tarefas, uint32_t semente,
                             const std::vector<std::string_view>& varridas = {}, size_t combinacoes = 1);

// An aligned table with a row per batch: its file and the value of each option swept,
// then the cells celulas gives it, under those columns.
std::string TabelaPorLote(const std::vector<TResumoArquivo>& resumos, const LinhaDeTabela& colunas,
                          const std::function<LinhaDeTabela(const TResumoArquivo&)>& celulas);

// The summary as five aligned tables (outcomes, cycles per match, picks per search,
// planner and collisions, time), each with one row per file so that scenarios compare side by side.
std::string TextoDoResumo(const std::vector<TResumoArquivo>& resumos);

}  // namespace tardomil
