#include "planner/indice_estados.h"

#include <utility>

namespace tardomil {

namespace {

// One multiply of a 64-bit odd constant and the high bits: the three parts of a
// state differ in few low bits, and the table takes the bits that mixed most.
uint64_t Espalha(uint64_t v) {
    v *= 0x9e3779b97f4a7c15ULL;
    return v ^ (v >> 29);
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

size_t TIndiceEstados::Posicao(int32_t x, int32_t y, int32_t g) const {
    const uint64_t celula = (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
    return static_cast<size_t>(Espalha(celula ^ (uint64_t{static_cast<uint32_t>(g)} * 0xc2b2ae3d27d4eb4fULL)) >> 20) &
           (entradas_.size() - 1);
}

void TIndiceEstados::Insere(TNOH& noh) {
    if (2 * (ocupadas_ + 1) > entradas_.size()) Cresce();
    Coloca({noh.Estado->X, noh.Estado->Y, static_cast<int32_t>(noh.G), geracao_, &noh});
}

void TIndiceEstados::Coloca(const Entrada& entrada) {
    size_t p = Posicao(entrada.X, entrada.Y, entrada.G);
    while (entradas_[p].Geracao == geracao_) p = (p + 1) & (entradas_.size() - 1);
    entradas_[p] = entrada;
    ++ocupadas_;
}

TNOH*& TIndiceEstados::Lugar(const TEstado& celula, int32_t g) {
    if (2 * (ocupadas_ + 1) > entradas_.size()) Cresce();
    size_t p = Posicao(celula.X, celula.Y, g);
    for (; entradas_[p].Geracao == geracao_; p = (p + 1) & (entradas_.size() - 1)) {
        Entrada& e = entradas_[p];
        if (e.X == celula.X && e.Y == celula.Y && e.G == g) return e.Noh;
    }
    entradas_[p] = {celula.X, celula.Y, g, geracao_, nullptr};
    ++ocupadas_;
    return entradas_[p].Noh;
}

void TIndiceEstados::Antecipa(const TEstado& celula, int32_t g) const {
    __builtin_prefetch(&entradas_[Posicao(celula.X, celula.Y, g)]);
}

void TIndiceEstados::Cresce() {
    std::vector<Entrada> antigas(entradas_.size() * 2);
    std::swap(antigas, entradas_);
    ocupadas_ = 0;
    for (const Entrada& e : antigas)
        if (e.Geracao == geracao_) Coloca(e);
}

}  // namespace tardomil
