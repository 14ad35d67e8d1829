// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/ordenacao_blocos.h"

#include <algorithm>

namespace tardomil {

void TOrdenacaoBlocos::Ordena(std::span<TNOH*> entrada, std::span<TNOH*> saida, std::span<const TBlocoChaves> blocos,
                              int64_t intocadosAte) {
    entrada_ = entrada.data();
    saida_ = saida.data();
    intocadosAte_ = intocadosAte;
    pilha_.assign(blocos.begin(), blocos.end());
    OrdenaFaixa(0, 0, pilha_.size());
}

void TOrdenacaoBlocos::OrdenaDireto(std::span<TNOH*> nos) {
    if (nos.empty()) return;
    chaves_.clear();
    for (const TNOH* noh : nos) chaves_.push_back(noh->Chave());
    entrada_ = nos.data();
    QuicksortDireto(0, static_cast<int64_t>(chaves_.size()) - 1);
}

void TOrdenacaoBlocos::QuicksortDireto(int64_t L, int64_t R) {
    int64_t* chaves = chaves_.data();
    TNOH** nos = entrada_;
    int64_t I;
    do {
        I = L;
        int64_t J = R;
        const int64_t pivo = chaves[L + (R - L) / 2];
        do {
            while (chaves[I] < pivo) ++I;
            while (chaves[J] > pivo) --J;
            if (I <= J) {
                std::swap(chaves[I], chaves[J]);
                std::swap(nos[I], nos[J]);
                ++I;
                --J;
            }
        } while (I <= J);
        if (L < J) QuicksortDireto(L, J);
        L = I;
    } while (I < R);
}

// Sorts positions L on, whose blocks are pilha_[b0, b1). Each partition leaves the
// blocks of its two parts on top of pilha_; a call removes what it added there.
void TOrdenacaoBlocos::OrdenaFaixa(int64_t L, size_t b0, size_t b1) {
    const size_t base = pilha_.size();
    for (;;) {
        int64_t R = L - 1;
        bool emOrdem = true;
        for (size_t b = b0; b < b1; ++b) {
            R += pilha_[b].Tamanho;
            emOrdem = emOrdem && (b == b0 || pilha_[b - 1].Chave < pilha_[b].Chave);
        }
        if (emOrdem) {
            OrdenaEmOrdem(L, b0, b1);
            break;
        }
        const Corte corte = Particiona(L, R, b0, b1);
        Mantem(std::max(L, corte.J + 1), std::min(R, corte.I - 1));
        const size_t e0 = pilha_.size();
        pilha_.insert(pilha_.end(), esquerda_.begin(), esquerda_.end());
        const size_t d0 = pilha_.size();
        pilha_.insert(pilha_.end(), direita_.rbegin(), direita_.rend());
        const size_t d1 = pilha_.size();
        if (L < corte.J)
            OrdenaFaixa(L, e0, d0);
        else
            Mantem(L, corte.J);
        if (corte.I >= R) {
            Mantem(corte.I, R);
            break;
        }
        L = corte.I;
        b0 = d0;
        b1 = d1;
    }
    pilha_.resize(base);
}

// A part already in order, one block for each F, ends with each block as quicksort
// leaves a part of that F alone: each partition meets such a part only at a pivot's
// block, turns it end for end and splits it in two halves that are blocks of the
// parts on either side, which are in order again.
void TOrdenacaoBlocos::OrdenaEmOrdem(int64_t L, size_t b0, size_t b1) {
    for (size_t b = b0; b < b1; ++b) {
        // Positions and sizes index the node array, so they fit a pointer difference even on wasm32.
        if (L >= intocadosAte_)
            padroes_.Aplica(saida_ + L, entrada_, static_cast<std::ptrdiff_t>(L), 1,
                            static_cast<std::ptrdiff_t>(pilha_[b].Tamanho));
        L += pilha_[b].Tamanho;
    }
}

void TOrdenacaoBlocos::Mantem(int64_t desde, int64_t ate) {
    for (int64_t p = std::max(desde, intocadosAte_); p <= ate; ++p) saida_[p] = entrada_[p];
}

// One partition of positions L to R around the key at position (L + R) div 2, with
// the quicksort's two scans and exchanges. Positions between I and J keep their
// blocks untouched, so a scan passes a whole block at once and consecutive exchanges
// between two blocks happen as one batch. The blocks left of I go to esquerda_, those
// right of J to direita_ (nearest first). When the pivot's key fills what remains
// between I and J the exchanges turn it end for end, its middle entry (odd length)
// staying between the two parts.
TOrdenacaoBlocos::Corte TOrdenacaoBlocos::Particiona(int64_t L, int64_t R, size_t b0, size_t b1) {
    TNOH** nos = entrada_;
    const int64_t meio = L + (R - L) / 2;
    size_t bp = b0;
    for (int64_t inicio = L; inicio + pilha_[bp].Tamanho <= meio; ++bp) inicio += pilha_[bp].Tamanho;
    const int64_t pivo = pilha_[bp].Chave;

    esquerda_.clear();
    direita_.clear();
    int64_t I = L;
    int64_t J = R;
    size_t frente = b0;
    size_t tras = b1 - 1;
    int64_t usadosFrente = 0;
    int64_t usadosTras = 0;
    auto restoFrente = [&] { return frente == tras ? J - I + 1 : pilha_[frente].Tamanho - usadosFrente; };
    auto restoTras = [&] { return frente == tras ? J - I + 1 : pilha_[tras].Tamanho - usadosTras; };
    auto consomeFrente = [&](int64_t k) {
        I += k;
        usadosFrente += k;
        if (frente < tras && usadosFrente == pilha_[frente].Tamanho) {
            ++frente;
            usadosFrente = 0;
        }
    };
    auto consomeTras = [&](int64_t k) {
        J -= k;
        usadosTras += k;
        if (tras > frente && usadosTras == pilha_[tras].Tamanho) {
            --tras;
            usadosTras = 0;
        }
    };

    do {
        while (I <= J && pilha_[frente].Chave < pivo) {
            const int64_t k = restoFrente();
            Junta(esquerda_, pilha_[frente].Chave, k);
            consomeFrente(k);
        }
        while (I <= J && pilha_[tras].Chave > pivo) {
            const int64_t k = restoTras();
            Junta(direita_, pilha_[tras].Chave, k);
            consomeTras(k);
        }
        if (I > J) break;
        if (frente == tras) {
            const int64_t n = J - I + 1;
            if (I >= intocadosAte_) std::reverse(nos + I, nos + J + 1);
            Junta(esquerda_, pivo, n / 2);
            Junta(direita_, pivo, n / 2);
            I += n - n / 2;
            J -= n - n / 2;
            break;
        }
        const int64_t c = std::min(restoFrente(), restoTras());
        for (int64_t s = 0; s < c; ++s) std::swap(nos[I + s], nos[J - s]);
        Junta(esquerda_, pilha_[tras].Chave, c);
        Junta(direita_, pilha_[frente].Chave, c);
        consomeFrente(c);
        consomeTras(c);
    } while (I <= J);
    return {I, J};
}

}  // namespace tardomil
