// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace tardomil {

// What the window's clock would read now: milliseconds since local midnight. The
// in-memory window's clock starts there when no seed is given.
uint32_t HoraDoDiaMs();

}  // namespace tardomil
