// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/lista_abertos.h"

#include <algorithm>

namespace tardomil {

void TListaAbertos::Esvazia() {
    nos_.clear();
    cabeca_ = 0;
    sequencias_.clear();
    cauda_.clear();
    caudaInicio_ = 0;
    tamanho_ = 0;
}

std::span<TNOH* const> TListaAbertos::Nos() const {
    vista_.resize(tamanho_);
    TNOH** fim = vista_.data();
    TNOH* const* origem = nos_.data() + cabeca_;
    for (const Sequencia& s : sequencias_) {
        fim = Escreve(s, origem, fim);
        origem += s.Tamanho;
    }
    std::copy(cauda_.begin() + static_cast<std::ptrdiff_t>(caudaInicio_), cauda_.end(), fim);
    return vista_;
}

TNOH* TListaAbertos::RetiraPrimeiro() {
    --tamanho_;
    if (sequencias_.empty()) return cauda_[caudaInicio_++];
    Sequencia& s = sequencias_.front();
    TNOH* primeiro;
    if (s.Rearranjada && s.Tamanho % 2 == 1 && s.Tamanho > 1) {
        primeiro = RetiraDaRearranjadaImpar(s);
    } else {
        if (s.Rearranjada) Desfaz(s, cabeca_);
        primeiro = nos_[cabeca_];
    }
    ++cabeca_;
    if (--s.Tamanho == 0) sequencias_.erase(sequencias_.begin());
    return primeiro;
}

void TListaAbertos::Ordena() {
    if (tamanho_ <= OrdenaDiretoAte) {
        OrdenaCurta();
        return;
    }
    // The places taken from the head are given back once they outnumber the list's.
    if (cabeca_ > nos_.size() - cabeca_) {
        nos_.erase(nos_.begin(), nos_.begin() + static_cast<std::ptrdiff_t>(cabeca_));
        cabeca_ = 0;
    }
    JuntaCaudaEmOrdem();
    if (cauda_.empty()) {
        for (Sequencia& s : sequencias_) s.Rearranjada = !s.Rearranjada;
        return;
    }
    OrdenaCaudaForaDeOrdem();
}

// A short list is kept as a tail alone and sorted entry by entry.
void TListaAbertos::OrdenaCurta() {
    if (!sequencias_.empty()) {
        const std::span<TNOH* const> nos = Nos();
        cauda_.assign(nos.begin(), nos.end());
        caudaInicio_ = 0;
        sequencias_.clear();
        nos_.clear();
        cabeca_ = 0;
    }
    DescartaCauda(caudaInicio_);
    ordenacao_.OrdenaDireto(cauda_);
}

// Successors that continue the order of the runs (no F below the last run's) simply
// lengthen the list in order.
void TListaAbertos::JuntaCaudaEmOrdem() {
    size_t juntos = caudaInicio_;
    for (; juntos < cauda_.size(); ++juntos) {
        TNOH* noh = cauda_[juntos];
        const int64_t chave = Chave(noh);
        if (!sequencias_.empty() && chave < sequencias_.back().Chave) break;
        if (sequencias_.empty() || chave > sequencias_.back().Chave) sequencias_.push_back({chave, 0, false});
        AcrescentaNaUltima(noh);
    }
    DescartaCauda(juntos);
}

// The tail's first nodes, up to ate, are gone: taken from the head or joined to the runs.
void TListaAbertos::DescartaCauda(size_t ate) {
    cauda_.erase(cauda_.begin(), cauda_.begin() + static_cast<std::ptrdiff_t>(ate));
    caudaInicio_ = 0;
}

// The last run ends where nos_ ends.
void TListaAbertos::AcrescentaNaUltima(TNOH* noh) {
    Sequencia& ultima = sequencias_.back();
    if (ultima.Rearranjada && ultima.Tamanho % 2 == 0) {
        AcrescentaNaRearranjadaPar(ultima, noh);
    } else {
        if (ultima.Rearranjada) Desfaz(ultima, nos_.size() - ultima.Tamanho);
        nos_.push_back(noh);
    }
    ++ultima.Tamanho;
}

// The runs of F below every F of the tail never leave their places in the quicksort
// and nothing enters them: each partition either meets them as a part in order or
// passes them whole. So they end as a part in order ends, and only the runs from the
// tail's smallest F on and the tail itself are written out and sorted.
void TListaAbertos::OrdenaCaudaForaDeOrdem() {
    const int64_t menorDaCauda = Chave(*std::min_element(
        cauda_.begin(), cauda_.end(), [](const TNOH* a, const TNOH* b) { return Chave(a) < Chave(b); }));
    size_t primeiraMovida = 0;
    size_t intocados = 0;
    blocos_.clear();
    for (; primeiraMovida < sequencias_.size() && sequencias_[primeiraMovida].Chave < menorDaCauda; ++primeiraMovida) {
        const Sequencia& s = sequencias_[primeiraMovida];
        blocos_.push_back({s.Chave, static_cast<int64_t>(s.Tamanho)});
        intocados += s.Tamanho;
    }

    // The moved runs, in the list's order, and the tail are written out and sorted
    // back into their places; the untouched runs keep theirs.
    if (entrada_.size() < tamanho_) entrada_.resize(tamanho_);
    TNOH** fim = entrada_.data() + intocados;
    TNOH* const* origem = nos_.data() + cabeca_ + intocados;
    for (size_t i = primeiraMovida; i < sequencias_.size(); ++i) {
        fim = Escreve(sequencias_[i], origem, fim);
        origem += sequencias_[i].Tamanho;
        TOrdenacaoBlocos::Junta(blocos_, sequencias_[i].Chave, static_cast<int64_t>(sequencias_[i].Tamanho));
    }
    for (TNOH* noh : cauda_) {
        *fim++ = noh;
        TOrdenacaoBlocos::Junta(blocos_, Chave(noh), 1);
    }
    cauda_.clear();
    nos_.resize(cabeca_ + tamanho_);
    ordenacao_.Ordena(std::span<TNOH*>(entrada_).first(tamanho_), std::span<TNOH*>(nos_).subspan(cabeca_), blocos_,
                      static_cast<int64_t>(intocados));

    // Sorted, the nodes moved form one run for each of their F, in ascending F.
    for (size_t i = 0; i < primeiraMovida; ++i) sequencias_[i].Rearranjada = !sequencias_[i].Rearranjada;
    sequencias_.resize(primeiraMovida);
    const auto movidos = blocos_.begin() + static_cast<std::ptrdiff_t>(primeiraMovida);
    std::sort(movidos, blocos_.end(), [](const TBlocoChaves& a, const TBlocoChaves& b) { return a.Chave < b.Chave; });
    for (auto b = movidos; b != blocos_.end(); ++b) {
        if (sequencias_.size() > primeiraMovida && sequencias_.back().Chave == b->Chave)
            sequencias_.back().Tamanho += static_cast<size_t>(b->Tamanho);
        else
            sequencias_.push_back({b->Chave, static_cast<size_t>(b->Tamanho), false});
    }
}

// Grows only: a resize down and up again would clear what it adds at every use.
TNOH** TListaAbertos::Rascunho(size_t tamanho) {
    if (rascunho_.size() < tamanho) rascunho_.resize(tamanho);
    return rascunho_.data();
}

TNOH** TListaAbertos::Escreve(const Sequencia& sequencia, TNOH* const* origem, TNOH** destino) const {
    const auto n = static_cast<std::ptrdiff_t>(sequencia.Tamanho);
    if (sequencia.Rearranjada)
        padroes_.Aplica(destino, origem, 0, 1, n);
    else
        std::copy(origem, origem + n, destino);
    return destino + n;
}

void TListaAbertos::Desfaz(Sequencia& sequencia, size_t posicao) {
    TNOH** rascunho = Rascunho(sequencia.Tamanho);
    TNOH** fim = Escreve(sequencia, nos_.data() + posicao, rascunho);
    std::copy(rascunho, fim, nos_.begin() + static_cast<std::ptrdiff_t>(posicao));
    sequencia.Rearranjada = false;
}

// The quicksort's order on n = 2h or 2h + 1 equal keys is [M(last h), the middle one
// when n is odd, M(first h)], M being the order of h read backwards; M done twice
// gives the half back. So when a run loses its head or gains a node, one half of the
// order that the next sort leaves is already in place. That order is written now,
// the run staying rearranged: the sort turns the mark off instead of moving nodes,
// and the next pick or addition finds the run in the list's order.

// The first run, of length 2h + 1, rearranged: the head is M(X[h + 1, 2h])[0]; after
// the next sort the run is X[0, h) followed by M of the rest of that half and X[h].
// It is written one place further on, the head's place being given up.
TNOH* TListaAbertos::RetiraDaRearranjadaImpar(Sequencia& sequencia) {
    TNOH** X = nos_.data() + cabeca_;
    const auto h = static_cast<std::ptrdiff_t>(sequencia.Tamanho / 2);
    TNOH* primeiro = padroes_.TrocaOPrimeiro(X + h + 1, h, X[h]);
    std::move_backward(X, X + h, X + h + 1);
    return primeiro;
}

// The last run, of length 2h, rearranged and gaining noh at its end: after the next
// sort the run is M of the rest of M(X[0, h)) and noh, then M(X[0, h))[0], then
// X[h, 2h).
void TListaAbertos::AcrescentaNaRearranjadaPar(Sequencia& sequencia, TNOH* noh) {
    const auto h = static_cast<std::ptrdiff_t>(sequencia.Tamanho / 2);
    const size_t inicio = nos_.size() - sequencia.Tamanho;
    nos_.push_back(nullptr);
    TNOH** X = nos_.data() + inicio;
    std::move_backward(X + h, X + 2 * h, X + 2 * h + 1);
    X[h] = padroes_.TrocaOPrimeiro(X, h, noh);
}

}  // namespace tardomil
