#include "planner/alvos_distintos.h"

#include <algorithm>
#include <cstdlib>

namespace tardomil {

namespace {

bool Antes(const TEstado& a, const TEstado& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; }
bool Iguais(const TEstado& a, const TEstado& b) { return a.X == b.X && a.Y == b.Y; }

}  // namespace

void TAlvosDistintos::Prepara(const TListaObjetos<TEstado>& alvos) {
    celulas_.clear();
    for (int32_t i = 0; i < alvos.Count(); ++i) celulas_.push_back(alvos.Items(i));
    std::sort(celulas_.begin(), celulas_.end(), Antes);
    celulas_.erase(std::unique(celulas_.begin(), celulas_.end(), Iguais), celulas_.end());
}

int64_t TAlvosDistintos::Distancia(const TEstado& celula) const {
    int64_t melhor = 10000;
    for (const TEstado& alvo : celulas_) {
        const int64_t d = std::llabs(int64_t{alvo.X} - celula.X) + std::llabs(int64_t{alvo.Y} - celula.Y);
        melhor = std::min(melhor, d);
    }
    return melhor;
}

}  // namespace tardomil
