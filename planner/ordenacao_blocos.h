// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "planner/noh.h"
#include "planner/padroes_iguais.h"

namespace tardomil {

// How many nodes in a row of a list have the same F.
struct TBlocoChaves {
    int64_t Chave;    // the F of the nodes in it
    int64_t Tamanho;  // how many consecutive nodes
};

// The open list's quicksort, with the middle entry as pivot, exchanges from both
// ends, recursion on the left part and a loop on the right one. It is not stable,
// and the order it leaves among nodes of equal F decides which node the search
// picks next, so every node must end exactly where that quicksort puts it
// (planner/ORDEM.md works it by hand).
//
// The list is described by its blocks of equal F, and the sort steps over whole
// blocks where the quicksort would compare entry by entry. The nodes move exactly as
// the quicksort's exchanges move them, and a part already in order is finished at
// once, block by block (TPadroesIguais).
class TOrdenacaoBlocos {
public:
    explicit TOrdenacaoBlocos(TPadroesIguais& padroes) : padroes_(padroes) {}

    // Writes to saida the list entrada, made of blocos, in the order the quicksort
    // leaves it, from position intocadosAte on. The entries before that position must
    // hold every node of F below all the others, already in order: the quicksort
    // never moves them out of those places nor anything else in (the caller knows
    // their order), so those places of entrada and saida are neither read nor
    // written. entrada is used as working space.
    void Ordena(std::span<TNOH*> entrada, std::span<TNOH*> saida, std::span<const TBlocoChaves> blocos,
                int64_t intocadosAte);

    // Adds quantos nodes of F chave at the end of the list that blocos describes.
    static void Junta(std::vector<TBlocoChaves>& blocos, int64_t chave, int64_t quantos) {
        if (quantos == 0) return;
        if (!blocos.empty() && blocos.back().Chave == chave)
            blocos.back().Tamanho += quantos;
        else
            blocos.push_back({chave, quantos});
    }

    // Sorts the short list nos in place, comparing entry by entry.
    void OrdenaDireto(std::span<TNOH*> nos);

private:
    struct Corte {
        int64_t I;
        int64_t J;
    };

    void QuicksortDireto(int64_t L, int64_t R);
    void OrdenaFaixa(int64_t L, size_t b0, size_t b1);
    void OrdenaEmOrdem(int64_t L, size_t b0, size_t b1);
    // Positions desde to ate, which the sort leaves where they are.
    void Mantem(int64_t desde, int64_t ate);
    Corte Particiona(int64_t L, int64_t R, size_t b0, size_t b1);

    TPadroesIguais& padroes_;
    TNOH** entrada_ = nullptr;
    TNOH** saida_ = nullptr;
    int64_t intocadosAte_ = 0;

    // The blocks of the parts that the sort works on, and of the two sides of a partition.
    std::vector<TBlocoChaves> pilha_;
    std::vector<TBlocoChaves> esquerda_;
    std::vector<TBlocoChaves> direita_;
    std::vector<int64_t> chaves_;  // the keys of a list sorted entry by entry
};

}  // namespace tardomil
