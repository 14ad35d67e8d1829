#include "planner/lista_abertos.h"

#include <algorithm>
#include <utility>

namespace tardomil {

void TListaAbertos::Esvazia() {
    DescartaSequenciasDesde(0);
    cauda_.clear();
    caudaInicio_ = 0;
    tamanho_ = 0;
}

void TListaAbertos::Adiciona(TNOH* noh) {
    cauda_.push_back(noh);
    ++tamanho_;
}

std::span<TNOH* const> TListaAbertos::Nos() const {
    vista_.resize(tamanho_);
    TNOH** fim = vista_.data();
    for (const Sequencia& s : sequencias_) fim = Escreve(s, fim);
    std::copy(cauda_.begin() + static_cast<std::ptrdiff_t>(caudaInicio_), cauda_.end(), fim);
    return vista_;
}

TNOH* TListaAbertos::RetiraPrimeiro() {
    --tamanho_;
    if (sequencias_.empty()) return cauda_[caudaInicio_++];
    Sequencia& s = sequencias_.front();
    TNOH* primeiro;
    if (s.Rearranjada && s.Tamanho() % 2 == 1 && s.Tamanho() > 1) {
        primeiro = RetiraDaRearranjadaImpar(s);
    } else {
        if (s.Rearranjada) Desfaz(s);
        primeiro = s.Nos[s.Inicio++];
    }
    if (s.Tamanho() == 0) {
        livres_.push_back(std::move(s.Nos));
        sequencias_.erase(sequencias_.begin());
    }
    return primeiro;
}

void TListaAbertos::Ordena() {
    if (tamanho_ <= OrdenaDiretoAte) {
        OrdenaCurta();
        return;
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
        DescartaSequenciasDesde(0);
    }
    cauda_.erase(cauda_.begin(), cauda_.begin() + static_cast<std::ptrdiff_t>(caudaInicio_));
    caudaInicio_ = 0;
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
        if (sequencias_.empty() || chave > sequencias_.back().Chave) NovaSequencia(chave);
        Sequencia& ultima = sequencias_.back();
        if (ultima.Rearranjada && ultima.Tamanho() % 2 == 0) {
            AcrescentaNaRearranjadaPar(ultima, noh);
        } else {
            if (ultima.Rearranjada) Desfaz(ultima);
            ultima.Nos.push_back(noh);
        }
    }
    cauda_.erase(cauda_.begin(), cauda_.begin() + static_cast<std::ptrdiff_t>(juntos));
    caudaInicio_ = 0;
}

// The runs of F below every F of the tail never leave their places in the quicksort
// and nothing enters them: each partition either meets them as a part in order or
// passes them whole. So they end as a part in order ends, and only the runs from the
// tail's smallest F on and the tail itself are written out and sorted.
void TListaAbertos::OrdenaCaudaForaDeOrdem() {
    const int64_t menorDaCauda = Chave(*std::min_element(
        cauda_.begin(), cauda_.end(), [](const TNOH* a, const TNOH* b) { return Chave(a) < Chave(b); }));
    size_t primeiraMovida = 0;
    int64_t intocados = 0;
    blocos_.clear();
    for (; primeiraMovida < sequencias_.size() && sequencias_[primeiraMovida].Chave < menorDaCauda;
         ++primeiraMovida) {
        const Sequencia& s = sequencias_[primeiraMovida];
        blocos_.push_back({s.Chave, static_cast<int64_t>(s.Tamanho())});
        intocados += static_cast<int64_t>(s.Tamanho());
    }

    entrada_.resize(tamanho_);
    TNOH** fim = entrada_.data() + intocados;
    auto juntaBloco = [this](int64_t chave, int64_t quantos) {
        if (!blocos_.empty() && blocos_.back().Chave == chave)
            blocos_.back().Tamanho += quantos;
        else
            blocos_.push_back({chave, quantos});
    };
    for (size_t i = primeiraMovida; i < sequencias_.size(); ++i) {
        fim = Escreve(sequencias_[i], fim);
        juntaBloco(sequencias_[i].Chave, static_cast<int64_t>(sequencias_[i].Tamanho()));
    }
    for (TNOH* noh : cauda_) {
        *fim++ = noh;
        juntaBloco(Chave(noh), 1);
    }
    cauda_.clear();

    saida_.resize(tamanho_);
    ordenacao_.Ordena(entrada_, saida_, blocos_, intocados);
    for (size_t i = 0; i < primeiraMovida; ++i) sequencias_[i].Rearranjada = !sequencias_[i].Rearranjada;
    contagem_.assign(blocos_.begin() + static_cast<std::ptrdiff_t>(primeiraMovida), blocos_.end());
    RefazSequencias(saida_.data(), primeiraMovida);
}

// The runs from primeira on become the sorted nodes after the untouched ones, cut by
// F; contagem_ holds those nodes' blocks in the order before the sort.
void TListaAbertos::RefazSequencias(TNOH* const* ordenados, size_t primeira) {
    std::sort(contagem_.begin(), contagem_.end(),
              [](const TBlocoChaves& a, const TBlocoChaves& b) { return a.Chave < b.Chave; });
    size_t posicao = 0;
    for (size_t i = 0; i < primeira; ++i) posicao += sequencias_[i].Tamanho();
    DescartaSequenciasDesde(primeira);
    for (size_t b = 0; b < contagem_.size();) {
        Sequencia& s = NovaSequencia(contagem_[b].Chave);
        size_t quantos = 0;
        for (; b < contagem_.size() && contagem_[b].Chave == s.Chave; ++b)
            quantos += static_cast<size_t>(contagem_[b].Tamanho);
        s.Nos.assign(ordenados + posicao, ordenados + posicao + quantos);
        posicao += quantos;
    }
}

TListaAbertos::Sequencia& TListaAbertos::NovaSequencia(int64_t chave) {
    Sequencia& s = sequencias_.emplace_back();
    s.Chave = chave;
    if (!livres_.empty()) {
        s.Nos = std::move(livres_.back());
        livres_.pop_back();
        s.Nos.clear();
    }
    return s;
}

void TListaAbertos::DescartaSequenciasDesde(size_t primeira) {
    for (size_t i = primeira; i < sequencias_.size(); ++i) livres_.push_back(std::move(sequencias_[i].Nos));
    sequencias_.resize(primeira);
}

TNOH** TListaAbertos::Escreve(const Sequencia& sequencia, TNOH** destino) const {
    const auto n = static_cast<std::ptrdiff_t>(sequencia.Tamanho());
    if (sequencia.Rearranjada)
        padroes_.Aplica(destino, sequencia.Nos.data(), static_cast<std::ptrdiff_t>(sequencia.Inicio), 1, n);
    else
        std::copy(sequencia.Nos.begin() + static_cast<std::ptrdiff_t>(sequencia.Inicio), sequencia.Nos.end(), destino);
    return destino + n;
}

// The quicksort's order on n = 2h or 2h + 1 equal keys is [M(last h), the middle one
// when n is odd, M(first h)], M being the order of h read backwards; M done twice
// gives the half back. So when a run loses its head or gains a node, one half of the
// order that the next sort leaves is already in place. That order is written now,
// the run staying rearranged: the sort turns the mark off instead of moving nodes,
// and the next pick or addition finds the run in the list's order.

// Length 2h + 1 rearranged: the head is M(X[h + 1, 2h])[0]; after the next sort the run
// is X[0, h) followed by M of the rest of that half and X[h].
TNOH* TListaAbertos::RetiraDaRearranjadaImpar(Sequencia& sequencia) {
    TNOH** X = sequencia.Nos.data() + sequencia.Inicio;
    const auto h = static_cast<std::ptrdiff_t>(sequencia.Tamanho() / 2);
    rascunho_.resize(static_cast<size_t>(h) + 1);
    padroes_.Aplica(rascunho_.data(), X, 2 * h, -1, h);
    TNOH* primeiro = rascunho_[0];
    rascunho_[static_cast<size_t>(h)] = X[h];
    padroes_.Aplica(X + h, rascunho_.data(), h, -1, h);
    sequencia.Nos.pop_back();
    return primeiro;
}

// Length 2h rearranged, gaining noh at its end: after the next sort the run is M of
// the rest of M(X[0, h)) and noh, then M(X[0, h))[0], then X[h, 2h).
void TListaAbertos::AcrescentaNaRearranjadaPar(Sequencia& sequencia, TNOH* noh) {
    const auto h = static_cast<std::ptrdiff_t>(sequencia.Tamanho() / 2);
    rascunho_.resize(static_cast<size_t>(h) + 1);
    padroes_.Aplica(rascunho_.data(), sequencia.Nos.data() + sequencia.Inicio, h - 1, -1, h);
    rascunho_[static_cast<size_t>(h)] = noh;
    sequencia.Nos.push_back(nullptr);
    TNOH** X = sequencia.Nos.data() + sequencia.Inicio;
    std::move_backward(X + h, X + 2 * h, X + 2 * h + 1);
    X[h] = rascunho_[0];
    padroes_.Aplica(X, rascunho_.data(), h, -1, h);
}

void TListaAbertos::Desfaz(Sequencia& sequencia) {
    rascunho_.resize(sequencia.Tamanho());
    Escreve(sequencia, rascunho_.data());
    std::swap(sequencia.Nos, rascunho_);
    sequencia.Inicio = 0;
    sequencia.Rearranjada = false;
}

}  // namespace tardomil
