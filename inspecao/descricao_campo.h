// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "janela/cores.h"
#include "world/entidades.h"

namespace tardomil {

// The main field in words, for whoever cannot see it: each thing where its colour is
// painted (robot, ball, goal, goalkeeper, opponents, route and trails), then the kick
// positions of the scene it shows, which the field does not paint.
std::string DescricaoDoCampo(const std::function<TColor(int32_t X, int32_t Y)>& cor, const std::vector<TEstado>& alvos);

}  // namespace tardomil
