// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <map>
#include <optional>

namespace tardomil {

// Whole numbers observed many times (cycles per match, picks per search), kept as a
// count per value: small however many observations there are, exact, and the same
// whatever order the observations arrive in.
class TDistribuicao {
public:
    void Anota(int64_t valor);

    int64_t Quantos() const { return quantos_; }
    int64_t Soma() const { return soma_; }
    // None when nothing was observed, as are the two below: an empty set has no
    // mean, no maximum and no percentile.
    std::optional<double> Media() const;
    std::optional<int64_t> Maximo() const;
    // The nearest-rank percentile, 1 to 100: the smallest observed value that at
    // least that per cent of the observations do not exceed. Always a value that
    // was observed, never an average of two; the median is Percentil(50).
    std::optional<int64_t> Percentil(int32_t porCento) const;

private:
    std::map<int64_t, int64_t> vezesPorValor_;
    int64_t quantos_ = 0;
    int64_t soma_ = 0;
};

}  // namespace tardomil
