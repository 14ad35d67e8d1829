#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "planner/noh.h"

namespace tardomil {

// The nodes a search holds, found by their state: the cell together with G. A search
// never keeps two nodes of the same state, so this finds the one node that a scan of
// the open list and then the closed list would find, without the scans.
class TIndiceEstados {
public:
    void Esvazia();
    void Insere(TNOH& noh);
    // The place of the state (celula, g): it holds the node held for that state, or
    // nullptr when there is none, and then the caller puts the new node there. Valid
    // until the next call that adds a state.
    TNOH*& Lugar(const TEstado& celula, int32_t g);
    // Starts loading the place where Lugar will look for the state, so that the lookups
    // of one expansion's successors wait on memory together.
    void Antecipa(const TEstado& celula, int32_t g) const;

private:
    // G never exceeds the picks of a search, whose bound is an int32.
    struct Entrada {
        int32_t X = 0;
        int32_t Y = 0;
        int32_t G = 0;
        uint32_t Geracao = 0;  // the entry is in use when this is the index's present one
        TNOH* Noh = nullptr;
    };

    size_t Posicao(int32_t x, int32_t y, int32_t g) const;
    void Coloca(const Entrada& entrada);
    void Cresce();

    std::vector<Entrada> entradas_ = std::vector<Entrada>(1024);
    uint32_t geracao_ = 1;
    size_t ocupadas_ = 0;
};

}  // namespace tardomil
