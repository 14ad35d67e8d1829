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
    // The place of the state (celula, g): it holds the number of the node held for
    // that state, or 0 when there is none, and then the caller puts the new node's
    // number there. Valid until the next call that adds a state.
    uint32_t& Lugar(const TEstado& celula, int32_t g);
    // Starts loading the place where Lugar will look for the state, so that the lookups
    // of one expansion's successors wait on memory together.
    void Antecipa(const TEstado& celula, int32_t g) const;

private:
    // G never exceeds the picks of a search, whose bound is an int32.
    struct Entrada {
        int32_t X = 0;
        int32_t Y = 0;
        int32_t G = 0;
        uint32_t Numero = 0;  // 0: the entry is free
    };

    size_t Posicao(int32_t x, int32_t y, int32_t g) const;
    void Coloca(const Entrada& entrada);
    void Cresce();

    std::vector<Entrada> entradas_ = std::vector<Entrada>(1024);
    // The entries taken since Esvazia, which frees just those: a search that holds few
    // nodes does not pay for clearing a table grown by an earlier one.
    std::vector<size_t> ocupadas_;
};

}  // namespace tardomil
