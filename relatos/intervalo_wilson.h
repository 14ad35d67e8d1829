// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace tardomil {

// A proportion's confidence interval, both ends between 0 and 1.
struct TIntervalo {
    double Inferior = 0.0;
    double Superior = 1.0;
};

// The normal quantile that leaves 2.5 % in each tail: a 95 % interval.
inline constexpr double kZ95 = 1.959963984540054;

// Wilson's score interval for sucessos out of tentativas. Unlike the plain normal
// interval it stays inside 0..1 and is not empty when every trial, or none,
// succeeded. Without any trial nothing is known: 0 to 1.
TIntervalo IntervaloDeWilson(int64_t sucessos, int64_t tentativas, double z = kZ95);

}  // namespace tardomil
