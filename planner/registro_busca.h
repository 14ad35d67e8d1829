// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "world/entidades.h"

namespace tardomil {

// What became of one of the nine moves that Expande considers, in its order.
enum class DestinoCandidato : uint8_t {
    Novo,             // kept: a new node appended to the open list
    Objetivo,         // kept: the goal cell, which ends the search
    Repetido,         // generated, but the state (cell, G) is already held: that node stands for it
    RecusaBola,       // refused: the ball's cell, entered from a cell that is not a kick position
    RecusaChegada,    // refused: an opponent is predicted on the cell at that time
    RecusaCruzamento  // refused: robot and opponent would exchange cells during the step
};

// The Portuguese words for a destination, as the inspector and the trace show them.
std::string_view TextoDoDestino(DestinoCandidato destino);

struct TCandidatoRegistrado {
    TEstado Celula;
    DestinoCandidato Destino = DestinoCandidato::Novo;

    bool operator==(const TCandidatoRegistrado&) const = default;
};

// A node as the open list orders it. H is a whole number for the named heuristics and
// a number of thousandths for an expression (HDoValor), and F = G + H.
struct TNohRegistrado {
    TEstado Celula;
    int64_t G = 0;
    double H = 0;
    double F = 0;

    bool operator==(const TNohRegistrado&) const = default;
};

// One node taken from the open list.
struct TEscolhaRegistrada {
    TNohRegistrado Noh;
    // The position in Escolhas of the pick that generated this node; -1 for the start.
    int32_t Pai = -1;
    // The nine candidates of its expansion in Expande's order (empty when the search
    // ended on this pick without expanding it).
    std::vector<TCandidatoRegistrado> Candidatos;
    // The open list's size once this pick's successors were settled.
    int32_t TamanhoAbertos = 0;
    // The open list's first entries, in their exact order, just before this pick
    // (the first of them is this pick).
    std::vector<TNohRegistrado> FrenteDosAbertos;
};

enum class FimDaBusca : uint8_t {
    Rota,      // the goal cell was reached
    Limite,    // the bound on picks was reached
    Esgotada,  // the open list ran empty
};

// The whole of one search, pick by pick. A planner fills it only when given one.
struct TRegistroBusca {
    // How many entries of the open list each pick keeps in FrenteDosAbertos.
    static constexpr int32_t EntradasDaFrente = 12;

    std::vector<TEscolhaRegistrada> Escolhas;
    FimDaBusca Fim = FimDaBusca::Esgotada;
    // The route's cells from the robot to the goal cell; empty without a route.
    std::vector<TEstado> Rota;
};

}  // namespace tardomil
