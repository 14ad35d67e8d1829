#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "planner/noh.h"
#include "planner/padroes_iguais.h"

namespace tardomil {

// The open list and its sort: a quicksort with the middle entry as pivot, exchanges
// from both ends, recursion on the left part and a loop on the right one. It is not
// stable, and the order it leaves among nodes of equal F decides which node the
// search picks next, so every node must end exactly where that quicksort puts it.
//
// Between two picks the list is the previous sorted list without its head plus a
// few new successors: long stretches of equal F. The keys are therefore kept as
// blocks (an F and how many nodes in a row have it) and the sort steps over whole
// blocks where the quicksort would compare entry by entry. The nodes themselves move exactly as the quicksort's
// exchanges move them, and a part already in order is finished at once, block by
// block (TPadroesIguais).
class TListaAbertos {
public:
    void Esvazia();
    void Adiciona(TNOH* noh);
    bool Vazia() const { return cabeca_ == nos_.size(); }
    // The nodes in the list's order.
    std::span<TNOH* const> Nos() const { return std::span<TNOH* const>(nos_).subspan(cabeca_); }

    void Ordena();
    // Removes the node at position 0 and returns it.
    TNOH* RetiraPrimeiro();

private:
    struct Bloco {
        int64_t Chave;    // the F of the nodes in it
        int64_t Tamanho;  // how many consecutive nodes
    };
    struct Corte {
        int64_t I;
        int64_t J;
    };

    // Below this length the quicksort itself, entry by entry, costs less than the
    // bookkeeping of blocks.
    static constexpr size_t OrdenaDiretoAte = 64;

    void OrdenaDireto();
    void QuicksortDireto(int64_t L, int64_t R);
    void OrdenaFaixa(int64_t L, size_t b0, size_t b1);
    void OrdenaEmOrdem(int64_t L, size_t b0, size_t b1);
    // Positions desde to ate, which the sort leaves where they are.
    void Mantem(int64_t desde, int64_t ate);
    Corte Particiona(int64_t L, int64_t R, size_t b0, size_t b1);
    static void Junta(std::vector<Bloco>& blocos, int64_t chave, int64_t quantos);

    // The list is nos_ from cabeca_ on and its keys are blocos_ from blocoCabeca_ on:
    // taking the head moves them instead of shifting the rest.
    std::vector<TNOH*> nos_;
    size_t cabeca_ = 0;
    // Where a sort of blocks writes the list, read from nos_ from cabeca_ on; the two
    // then change places.
    std::vector<TNOH*> saida_;
    std::vector<Bloco> blocos_;
    size_t blocoCabeca_ = 0;

    // The blocks of the parts that the sort works on, and of the two sides of a partition.
    std::vector<Bloco> pilha_;
    std::vector<int64_t> chaves_;  // the keys of a list sorted entry by entry
    std::vector<Bloco> esquerda_;
    std::vector<Bloco> direita_;
    TPadroesIguais padroes_;
};

}  // namespace tardomil
