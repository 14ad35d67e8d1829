// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace tardomil {

// Picks after which a search gives up, as when the open list runs empty.
inline constexpr int32_t LimiteBuscaPadrao = 2000;

}  // namespace tardomil
