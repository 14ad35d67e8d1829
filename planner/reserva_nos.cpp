#include "planner/reserva_nos.h"

namespace tardomil {

TNOH* TReservaNos::Novo() {
    TNOH* noh;
    if (!devolvidos_.empty()) {
        noh = devolvidos_.back();
        devolvidos_.pop_back();
    } else {
        if (usados_ == blocos_.size() * NosPorBloco) blocos_.push_back(std::make_unique<TNOH[]>(NosPorBloco));
        noh = &blocos_[usados_ / NosPorBloco][usados_ % NosPorBloco];
        ++usados_;
    }
    noh->Estado = nullptr;
    noh->G = noh->H = noh->F = 0;
    noh->Pai = noh->Proximo = nullptr;
    noh->Filhos.clear();  // keeps its capacity for the node's next life
    noh->CelulaPropria = {};
    return noh;
}

void TReservaNos::Devolve(TNOH* noh) { devolvidos_.push_back(noh); }

void TReservaNos::Esvazia() {
    usados_ = 0;
    devolvidos_.clear();
}

}  // namespace tardomil
