#include "planner/reserva_nos.h"

namespace tardomil {

TNOH* TReservaNos::Novo() {
    if (usados_ == blocos_.size() * NosPorBloco) blocos_.push_back(std::make_unique<TNOH[]>(NosPorBloco));
    TNOH* noh = &blocos_[usados_ / NosPorBloco][usados_ % NosPorBloco];
    ++usados_;
    noh->Estado = nullptr;
    noh->G = noh->H = noh->F = 0;
    noh->Pai = noh->Proximo = nullptr;
    noh->Filhos = {};
    noh->CelulaPropria = {};
    return noh;
}

std::span<TNOH*> TReservaNos::Filhos(size_t quantos) {
    if (usadosNoBloco_ + quantos > FilhosPorBloco) {
        ++blocoFilhos_;
        usadosNoBloco_ = 0;
    }
    if (blocoFilhos_ == blocosFilhos_.size()) blocosFilhos_.push_back(std::make_unique<TNOH*[]>(FilhosPorBloco));
    const std::span<TNOH*> lista(&blocosFilhos_[blocoFilhos_][usadosNoBloco_], quantos);
    usadosNoBloco_ += quantos;
    return lista;
}

void TReservaNos::Esvazia() {
    usados_ = 0;
    blocoFilhos_ = 0;
    usadosNoBloco_ = 0;
}

}  // namespace tardomil
