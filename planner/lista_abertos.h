// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "planner/noh.h"
#include "planner/ordenacao_blocos.h"
#include "planner/padroes_iguais.h"

namespace tardomil {

// The open list, sorted again before every pick by the quicksort of TOrdenacaoBlocos
// (planner/ORDEM.md tells that order, with the facts this class relies on).
//
// Between two picks the list is the sorted list without its head plus a few new
// successors, and a sorted list is one run of nodes for each F. On a part already
// in order the quicksort leaves each run in an order that depends on the run's
// length alone, and doing that twice gives the run back as it was. So each run keeps
// its nodes in one order and a mark for "the list holds them rearranged": a run the
// sort finds in order only changes its mark, and nodes are moved only in the runs
// that gained or lost nodes, and in those that the successors out of order reach.
class TListaAbertos {
public:
    void Esvazia();
    void Adiciona(TNOH* noh) {
        cauda_.push_back(noh);
        ++tamanho_;
    }
    bool Vazia() const { return tamanho_ == 0; }
    size_t Tamanho() const { return tamanho_; }
    // The nodes in the list's order, written out for the caller: valid until the list
    // changes.
    std::span<TNOH* const> Nos() const;
    // The first quantos of them (all when there are fewer), likewise.
    std::span<TNOH* const> Frente(size_t quantos) const { return Nos().first(std::min(quantos, tamanho_)); }

    void Ordena();
    // Removes the node at position 0 and returns it.
    TNOH* RetiraPrimeiro();

private:
    // The nodes of one F that stand together at the start of the list.
    struct Sequencia {
        int64_t Chave = 0;
        size_t Tamanho = 0;
        // The list holds them in the order the quicksort leaves a part of this length
        // of equal F, rather than in the order they are kept.
        bool Rearranjada = false;
    };

    // Below this length the quicksort itself, entry by entry, costs less than the
    // bookkeeping of blocks.
    static constexpr size_t OrdenaDiretoAte = 64;

    static int64_t Chave(const TNOH* noh) { return noh->Chave(); }
    void OrdenaCurta();
    void JuntaCaudaEmOrdem();
    void DescartaCauda(size_t ate);
    void OrdenaCaudaForaDeOrdem();
    void AcrescentaNaUltima(TNOH* noh);
    // Writes the run kept from origem in the list's order from destino on; returns
    // where it ends.
    TNOH** Escreve(const Sequencia& sequencia, TNOH* const* origem, TNOH** destino) const;
    TNOH** Rascunho(size_t tamanho);
    // Puts the nodes of the run kept from posicao in the list's order.
    void Desfaz(Sequencia& sequencia, size_t posicao);
    TNOH* RetiraDaRearranjadaImpar(Sequencia& sequencia);
    void AcrescentaNaRearranjadaPar(Sequencia& sequencia, TNOH* noh);

    // The list is the runs, in ascending F, kept one after another in nos_ from
    // cabeca_ on (the places before it were taken from the head), followed by the
    // tail: the nodes added since the last sort, in the order they came.
    std::vector<TNOH*> nos_;
    size_t cabeca_ = 0;
    std::vector<Sequencia> sequencias_;
    std::vector<TNOH*> cauda_;
    size_t caudaInicio_ = 0;  // the tail's nodes before it were taken from the head
    size_t tamanho_ = 0;

    // Memory kept between sorts: the part of the list that a sort moves, written out,
    // the list's blocks, half a run being rewritten, and the list written out for Nos.
    std::vector<TNOH*> entrada_;
    std::vector<TBlocoChaves> blocos_;
    std::vector<TNOH*> rascunho_;
    mutable std::vector<TNOH*> vista_;

    // Patterns are built on first use, also while the list is only being read.
    mutable TPadroesIguais padroes_;
    TOrdenacaoBlocos ordenacao_{padroes_};
};

}  // namespace tardomil
