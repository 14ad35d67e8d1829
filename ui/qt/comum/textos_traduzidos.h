// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace tardomil {

// The texts a window takes from the catalog, each set by one function that runs now and
// again on every change of language, so that what is written in one place is redrawn
// from that same place.
class TTextosTraduzidos {
public:
    void Poe(std::function<void()> poeTextos) {
        poeTextos();
        textos_.push_back(std::move(poeTextos));
    }
    void PoeDeNovo() const {
        for (const std::function<void()>& poeTextos : textos_) poeTextos();
    }

private:
    std::vector<std::function<void()>> textos_;
};

}  // namespace tardomil
