// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoria/hora_do_dia.h"

#include <chrono>
#include <ctime>

namespace tardomil {

// Takes the local time of day and the millisecond fraction from a single reading of the system
// clock, so 01:02:03.004 gives 3723 * 1000 + 4 = 3723004.
uint32_t HoraDoDiaMs() {
    using namespace std::chrono;
    const auto agora = system_clock::now();
    const std::time_t segundos = system_clock::to_time_t(agora);
    std::tm local{};
    localtime_r(&segundos, &local);
    const auto ms = duration_cast<milliseconds>(agora.time_since_epoch()).count() % 1000;
    return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

}  // namespace tardomil
