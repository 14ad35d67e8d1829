// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "planner/noh.h"

namespace tardomil {

// The memory of a planner's nodes. A search creates thousands of nodes and destroys
// them all at the next search, so their places are kept and handed out again
// instead of going back to the heap one by one. Addresses stay fixed while a node
// lives: the route is read through them.
class TReservaNos {
public:
    // A node as if just created: no cell, G = H = F = 0, no links, no successors.
    // Defined here with Filhos: a search asks for a node at every new successor and
    // for a list at every pick.
    TNOH* Novo() {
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
    // Room for a successor list of quantos nodes, one for each move (a few), valid
    // until Esvazia like the nodes themselves.
    std::span<TNOH*> Filhos(size_t quantos) {
        if (usadosNoBloco_ + quantos > FilhosPorBloco || blocoFilhos_ == blocosFilhos_.size())
            AbreBlocoDeFilhos(quantos);
        const std::span<TNOH*> lista(&blocosFilhos_[blocoFilhos_][usadosNoBloco_], quantos);
        usadosNoBloco_ += quantos;
        return lista;
    }
    // Every node and successor list handed out is destroyed.
    void Esvazia();
    // Nodes are numbered from 1 in the order Novo hands them out: this is the newest's.
    uint32_t Ultimo() const { return static_cast<uint32_t>(usados_); }
    TNOH* No(uint32_t numero) const {
        const size_t i = numero - 1;
        return &blocos_[i / NosPorBloco][i % NosPorBloco];
    }

private:
    // Makes the block being filled one with room for quantos more.
    void AbreBlocoDeFilhos(size_t quantos);

    static constexpr size_t NosPorBloco = 1024;
    std::vector<std::unique_ptr<TNOH[]>> blocos_;
    size_t usados_ = 0;  // places handed out since the last Esvazia, in block order

    // The successor lists, written one after another: a search writes them in the
    // order it expands nodes and reads few of them back, so they stay together in
    // memory rather than each in its own allocation.
    static constexpr size_t FilhosPorBloco = 4096;
    std::vector<std::unique_ptr<TNOH*[]>> blocosFilhos_;
    size_t blocoFilhos_ = 0;    // the block being filled
    size_t usadosNoBloco_ = 0;  // its places handed out
};

}  // namespace tardomil
