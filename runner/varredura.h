// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "simulation/tabela_de_opcoes.h"

namespace tardomil {

// One option --varrer sweeps: its row of the options table and its values, in order.
struct TVarredura {
    const TOpcao* Opcao = nullptr;
    std::vector<std::string> Valores;

    // Its long name without the dashes, as --varrer and the CSV's column name it.
    std::string_view Nome() const { return Opcao->Longa.substr(2); }
};

// Every "NOME=V1,V2,..." of --varrer, each value checked as its option checks it. The
// options given on their own (dadas) may not be swept too, nor the planner with
// --comparar, which plays every planner already. On failure, why in a sentence.
std::variant<std::vector<TVarredura>, std::string> LeVarreduras(const std::vector<std::string>& textos,
                                                                const std::vector<const TOpcao*>& dadas, bool comparar);

}  // namespace tardomil
