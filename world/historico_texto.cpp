// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/historico_texto.h"

#include <utility>

namespace tardomil {

void THistoricoTexto::Muda(const Linhas& antes, const Linhas& depois, Mudanca mudanca) {
    if (antes == depois) return;
    const bool digitacao = mudanca == Mudanca::Digitacao;
    const bool continua = digitacao && digitando_ && antes.size() == depois.size() && !desfazer_.empty();
    if (!continua) {
        desfazer_.push_back(antes);
        if (desfazer_.size() > Passos) desfazer_.erase(desfazer_.begin());
    }
    refazer_.clear();
    digitando_ = digitacao;
}

std::optional<THistoricoTexto::Linhas> THistoricoTexto::Desfaz(const Linhas& atual) {
    if (desfazer_.empty()) return std::nullopt;
    Linhas anterior = std::move(desfazer_.back());
    desfazer_.pop_back();
    refazer_.push_back(atual);
    digitando_ = false;
    return anterior;
}

std::optional<THistoricoTexto::Linhas> THistoricoTexto::Refaz(const Linhas& atual) {
    if (refazer_.empty()) return std::nullopt;
    Linhas seguinte = std::move(refazer_.back());
    refazer_.pop_back();
    desfazer_.push_back(atual);
    digitando_ = false;
    return seguinte;
}

}  // namespace tardomil
