// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/distribuicao.h"

namespace tardomil {

void TDistribuicao::Anota(int64_t valor) {
    ++vezesPorValor_[valor];
    ++quantos_;
    soma_ += valor;
}

std::optional<double> TDistribuicao::Media() const {
    if (quantos_ == 0) return std::nullopt;
    return static_cast<double>(soma_) / static_cast<double>(quantos_);
}

std::optional<int64_t> TDistribuicao::Maximo() const {
    if (vezesPorValor_.empty()) return std::nullopt;
    return vezesPorValor_.rbegin()->first;
}

std::optional<int64_t> TDistribuicao::Percentil(int32_t porCento) const {
    if (quantos_ == 0) return std::nullopt;
    // The rank, porCento x quantos / 100 rounded up, in whole numbers so that no
    // binary fraction moves it.
    const int64_t posicao = (porCento * quantos_ + 99) / 100;
    int64_t vistos = 0;
    for (const auto& [valor, vezes] : vezesPorValor_) {
        vistos += vezes;
        if (vistos >= posicao) return valor;
    }
    return Maximo();
}

}  // namespace tardomil
