// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "planner/noh.h"

namespace tardomil {

// The open list in the textbook's order: least F, then least H, then the node that
// joined the list first. No two nodes tie on all three, so every pick can be worked
// out by hand. A binary heap keeps that order at every change, so nothing is sorted
// before a pick.
class TListaLivro {
public:
    void Esvazia();
    void Adiciona(TNOH* noh);
    bool Vazia() const { return heap_.empty(); }
    size_t Tamanho() const { return heap_.size(); }
    // The first quantos nodes in order (all of them when there are fewer), written
    // out for the caller: valid until the list changes.
    std::span<TNOH* const> Frente(size_t quantos) const;
    // The whole list in order, likewise.
    std::span<TNOH* const> Nos() const { return Frente(heap_.size()); }
    // Removes the first node and returns it.
    TNOH* RetiraPrimeiro();

private:
    struct Entrada {
        int64_t F;  // the node's key
        int64_t H;  // in thousandths, as F
        uint64_t Chegada;
        TNOH* Noh;
    };
    // The heap's order: true when a comes after b.
    static bool Depois(const Entrada& a, const Entrada& b);

    std::vector<Entrada> heap_;
    uint64_t chegadas_ = 0;
    mutable std::vector<Entrada> copia_;
    mutable std::vector<TNOH*> vista_;
};

}  // namespace tardomil
