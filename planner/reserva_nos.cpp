#include "planner/reserva_nos.h"

namespace tardomil {

TNOH* TReservaNos::Novo() {
    if (usados_ == blocos_.size() * NosPorBloco) blocos_.push_back(std::make_unique<TNOH[]>(NosPorBloco));
    TNOH* noh = &blocos_[usados_ / NosPorBloco][usados_ % NosPorBloco];
    ++usados_;
    noh->Estado = nullptr;
    noh->G = noh->H = noh->F = 0;
    noh->Pai = noh->Proximo = nullptr;
    noh->Filhos.clear();  // keeps its capacity for the node's next life
    noh->CelulaPropria = {};
    return noh;
}

void TReservaNos::Esvazia() {
    usados_ = 0;
}

}  // namespace tardomil
