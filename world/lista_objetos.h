// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/erro.h"

namespace tardomil {

// An ordered list that owns its objects: append, count and a checked read by
// index. Entries are never removed while the list lives.
template <typename T>
class TListaObjetos {
public:
    T& Adiciona(std::unique_ptr<T> objeto) {
        itens_.push_back(std::move(objeto));
        return *itens_.back();
    }

    int32_t Count() const { return static_cast<int32_t>(itens_.size()); }

    T& Items(int32_t indice) { return *itens_[Confere(indice)]; }
    const T& Items(int32_t indice) const { return *itens_[Confere(indice)]; }

private:
    size_t Confere(int32_t indice) const {
        if (indice < 0 || indice >= Count()) throw EErro("List index out of bounds (" + std::to_string(indice) + ")");
        return static_cast<size_t>(indice);
    }

    std::vector<std::unique_ptr<T>> itens_;
};

}  // namespace tardomil
