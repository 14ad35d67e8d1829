// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "planner/variante.h"
#include "relatos/resumo_arquivo.h"

namespace tardomil {

// One aligned table, a row for each file and planner in the order given: goal rate
// with its 95 % interval, cycles per match, picks per search (mean and p95), steps per
// route found, collisions per match and the searches that gave up at the bound. Under
// it, a note for each row whose searches stop at the bound more than a tenth of the
// time: its figures then measure the bound more than the planner.
std::string TextoDaComparacao(const std::vector<TResumoArquivo>& resumos);

}  // namespace tardomil
