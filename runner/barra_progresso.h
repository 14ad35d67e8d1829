// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

namespace tardomil {

// One line of progress: the label, a bar, done/total, the rate and the time left
// at that rate (unknown until a second has passed and a match is done).
std::string LinhaDeProgresso(std::string_view rotulo, int64_t feitas, int64_t total, double segundos);

// Keeps the progress line up to date on a terminal, from a thread of its own, a few
// times a second while it lives; erases it at its end, leaving the terminal clean.
class TBarraDeProgresso {
public:
    TBarraDeProgresso(std::ostream& terminal, std::string rotulo, int64_t total, const std::atomic<int64_t>& feitas);
    ~TBarraDeProgresso();

    TBarraDeProgresso(const TBarraDeProgresso&) = delete;
    TBarraDeProgresso& operator=(const TBarraDeProgresso&) = delete;

private:
    std::ostream& terminal_;
    std::jthread desenhista_;
};

}  // namespace tardomil
