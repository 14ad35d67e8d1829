// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/indice_estados.h"

#include <utility>

namespace tardomil {

// Maintains a hash table with linear probing, where a zero Numero marks a free entry; Insere makes
// room first, so that the probe in Coloca ends.
void TIndiceEstados::Esvazia() {
    for (const size_t p : ocupadas_) entradas_[p].Numero = 0;
    ocupadas_.clear();
}

void TIndiceEstados::Insere(const TEstado& celula, int32_t g, uint32_t numero) {
    Reserva(1);
    Coloca({celula.X, celula.Y, g, numero});
}

void TIndiceEstados::Coloca(const Entrada& entrada) {
    size_t p = Posicao(entrada.X, entrada.Y, entrada.G);
    while (entradas_[p].Numero != 0) p = (p + 1) & mascara_;
    entradas_[p] = entrada;
    ocupadas_.push_back(p);
}

void TIndiceEstados::Cresce() {
    std::vector<Entrada> antigas(entradas_.size() * 2);
    std::swap(antigas, entradas_);
    mascara_ = entradas_.size() - 1;
    limite_ = entradas_.size() / 2;
    // Places depend on the mask, so the old ones are dropped and Coloca lists each entry anew.
    ocupadas_.clear();
    for (const Entrada& e : antigas)
        if (e.Numero != 0) Coloca(e);
}

}  // namespace tardomil
