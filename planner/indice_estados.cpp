#include "planner/indice_estados.h"

#include <utility>

namespace tardomil {

namespace {

uint64_t Espalha(uint64_t v) {
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    v *= 0xc4ceb9fe1a85ec53ULL;
    v ^= v >> 33;
    return v;
}

}  // namespace

// Emptied by moving on to a new generation, so that a search that holds few nodes
// does not pay for clearing every entry of a table grown by an earlier one.
void TIndiceEstados::Esvazia() {
    ocupadas_ = 0;
    if (++geracao_ == 0) {
        for (Entrada& e : entradas_) e.Geracao = 0;
        geracao_ = 1;
    }
}

size_t TIndiceEstados::Posicao(int32_t x, int32_t y, int64_t g) const {
    const uint64_t celula = (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
    return static_cast<size_t>(Espalha(celula ^ Espalha(static_cast<uint64_t>(g)))) & (entradas_.size() - 1);
}

void TIndiceEstados::Insere(TNOH& noh) {
    if (2 * (ocupadas_ + 1) > entradas_.size()) Cresce();
    Coloca({noh.Estado->X, noh.Estado->Y, static_cast<int64_t>(noh.G), &noh, geracao_});
}

void TIndiceEstados::Coloca(const Entrada& entrada) {
    size_t p = Posicao(entrada.X, entrada.Y, entrada.G);
    while (entradas_[p].Geracao == geracao_) p = (p + 1) & (entradas_.size() - 1);
    entradas_[p] = entrada;
    ++ocupadas_;
}

TNOH* TIndiceEstados::Procura(const TEstado& celula, double G) const {
    const auto g = static_cast<int64_t>(G);
    for (size_t p = Posicao(celula.X, celula.Y, g); entradas_[p].Geracao == geracao_;
         p = (p + 1) & (entradas_.size() - 1)) {
        const Entrada& e = entradas_[p];
        if (e.X == celula.X && e.Y == celula.Y && e.G == g) return e.Noh;
    }
    return nullptr;
}

void TIndiceEstados::Cresce() {
    std::vector<Entrada> antigas(entradas_.size() * 2);
    std::swap(antigas, entradas_);
    ocupadas_ = 0;
    for (const Entrada& e : antigas)
        if (e.Geracao == geracao_) Coloca(e);
}

}  // namespace tardomil
