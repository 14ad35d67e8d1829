// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/entidades.h"

namespace tardomil {

// The nodes a search holds, found by their state: the cell together with G. A search
// never keeps two nodes of the same state, so this finds the one node that a scan of
// the open list and then the closed list would find, without the scans.
//
// Nodes are named by their numbers in the planner's TReservaNos (from 1; 0 names
// none), which keeps an entry to 16 bytes: the table is read at every successor.
class TIndiceEstados {
public:
    void Esvazia();
    void Insere(const TEstado& celula, int32_t g, uint32_t numero);
    // Room for quantos more states: the table does not grow before they are in, so the
    // places that Antecipa gives meanwhile stay valid.
    void Reserva(size_t quantos) {
        while (ocupadas_.size() + quantos > limite_) Cresce();
    }
    // Where Lugar will look for the state (celula, g); starts loading that place, so
    // that the lookups of one expansion's successors wait on memory together.
    size_t Antecipa(const TEstado& celula, int32_t g) const {
        const size_t p = Posicao(celula.X, celula.Y, g);
        __builtin_prefetch(&entradas_[p]);
        return p;
    }
    // The place of the state (celula, g), looked for from p, which Antecipa gave after
    // the last Reserva: it holds the number of the node held for that state, or 0 when
    // there is none, and then the caller puts the new node's number there. Valid until
    // the next call that adds a state. Defined here, as the search looks up every
    // successor and the call itself was a tenth of the lookup.
    uint32_t& Lugar(const TEstado& celula, int32_t g, size_t p) {
        for (; entradas_[p].Numero != 0; p = (p + 1) & mascara_) {
            Entrada& e = entradas_[p];
            if (e.X == celula.X && e.Y == celula.Y && e.G == g) return e.Numero;
        }
        entradas_[p] = {celula.X, celula.Y, g, 0};
        ocupadas_.push_back(p);
        return entradas_[p].Numero;
    }

private:
    // G never exceeds the picks of a search, whose bound is an int32.
    struct Entrada {
        int32_t X = 0;
        int32_t Y = 0;
        int32_t G = 0;
        uint32_t Numero = 0;  // 0: the entry is free
    };

    // One multiply of a 64-bit odd constant and the high bits: the three parts of a
    // state differ in few low bits, and the table takes the bits that mixed most.
    size_t Posicao(int32_t x, int32_t y, int32_t g) const {
        const uint64_t celula = (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
        const uint64_t v =
            (celula ^ (uint64_t{static_cast<uint32_t>(g)} * 0xc2b2ae3d27d4eb4fULL)) * 0x9e3779b97f4a7c15ULL;
        return static_cast<size_t>((v ^ (v >> 29)) >> 20) & mascara_;
    }
    void Coloca(const Entrada& entrada);
    void Cresce();

    std::vector<Entrada> entradas_ = std::vector<Entrada>(1024);
    size_t mascara_ = 1023;  // entradas_.size() - 1, a power of two less one
    size_t limite_ = 512;    // the table grows before more than half of it is taken
    // The entries taken since Esvazia, which frees just those: a search that holds few
    // nodes does not pay for clearing a table grown by an earlier one.
    std::vector<size_t> ocupadas_;
};

}  // namespace tardomil
