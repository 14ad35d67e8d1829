// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/intervalo_wilson.h"

#include <algorithm>
#include <cmath>

namespace tardomil {

// Pulls the observed proportion toward one half and builds the half-width so that it stays above 0
// even at p = 0 or p = 1: 0 successes in 10 with the default z give 0 to about 0.278. sucessos
// must lie between 0 and tentativas. The final clamps catch rounding just outside 0..1.
TIntervalo IntervaloDeWilson(int64_t sucessos, int64_t tentativas, double z) {
    if (tentativas <= 0) return {};
    const double n = static_cast<double>(tentativas);
    const double p = static_cast<double>(sucessos) / n;
    const double z2 = z * z;
    const double denominador = 1.0 + z2 / n;
    const double centro = (p + z2 / (2.0 * n)) / denominador;
    const double meiaLargura = z / denominador * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
    return {std::max(0.0, centro - meiaLargura), std::min(1.0, centro + meiaLargura)};
}

}  // namespace tardomil
