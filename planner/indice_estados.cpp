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

void TIndiceEstados::Esvazia() {
    for (const size_t p : ocupadas_) entradas_[p].Numero = 0;
    ocupadas_.clear();
}

size_t TIndiceEstados::Posicao(int32_t x, int32_t y, int32_t g) const {
    const uint64_t celula = (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
    return static_cast<size_t>(Espalha(celula ^ (uint64_t{static_cast<uint32_t>(g)} * 0xc2b2ae3d27d4eb4fULL)) >> 20) &
           (entradas_.size() - 1);
}

void TIndiceEstados::Insere(const TEstado& celula, int32_t g, uint32_t numero) {
    if (2 * (ocupadas_.size() + 1) > entradas_.size()) Cresce();
    Coloca({celula.X, celula.Y, g, numero});
}

void TIndiceEstados::Coloca(const Entrada& entrada) {
    size_t p = Posicao(entrada.X, entrada.Y, entrada.G);
    while (entradas_[p].Numero != 0) p = (p + 1) & (entradas_.size() - 1);
    entradas_[p] = entrada;
    ocupadas_.push_back(p);
}

uint32_t& TIndiceEstados::Lugar(const TEstado& celula, int32_t g) {
    if (2 * (ocupadas_.size() + 1) > entradas_.size()) Cresce();
    size_t p = Posicao(celula.X, celula.Y, g);
    for (; entradas_[p].Numero != 0; p = (p + 1) & (entradas_.size() - 1)) {
        Entrada& e = entradas_[p];
        if (e.X == celula.X && e.Y == celula.Y && e.G == g) return e.Numero;
    }
    entradas_[p] = {celula.X, celula.Y, g, 0};
    ocupadas_.push_back(p);
    return entradas_[p].Numero;
}

void TIndiceEstados::Antecipa(const TEstado& celula, int32_t g) const {
    __builtin_prefetch(&entradas_[Posicao(celula.X, celula.Y, g)]);
}

void TIndiceEstados::Cresce() {
    std::vector<Entrada> antigas(entradas_.size() * 2);
    std::swap(antigas, entradas_);
    ocupadas_.clear();
    for (const Entrada& e : antigas)
        if (e.Numero != 0) Coloca(e);
}

}  // namespace tardomil
