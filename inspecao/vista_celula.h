// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "inspecao/grade_inspetor.h"
#include "inspecao/marcas_busca.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// What the inspector's field shows on one cell.
struct TVistaCelula {
    bool Gol = false;
    bool Robo = false;  // where the search starts
    bool Bola = false;
    bool Goleiro = false;
    bool Adversario = false;   // predicted on the cell at the chosen time layer
    bool Alvo = false;         // a kick position
    bool Objetivo = false;     // the search's goal cell, marked when it is not the ball's
    bool Rota = false;         // the final route, once shown
    bool RotaNoTempo = false;  // the route's cell at the chosen time layer
    bool Caminho = false;      // on the path from the start to the current pick
    // Steps the robot stays on this cell along the path (or the route, once shown).
    int32_t Esperas = 0;
    // The node of the chosen time layer on this cell, once the current pick is taken.
    EstadoDoNoh Noh = EstadoDoNoh::Nenhum;
    double F = 0;
    bool EscolhaAtual = false;
    // Picks on this cell at any time, up to the current pick.
    int32_t Calor = 0;
    // The current pick's candidate on this cell, which belongs to its t + 1.
    bool Candidato = false;
    DestinoCandidato Destino = DestinoCandidato::Novo;
    // An opponent predicted on the cell at the current pick's t + 1.
    bool AdversarioDepois = false;
    // The checker of heuristics found the state of this cell at this layer: H above the
    // steps really left, or H falling by more than 1 on a move from it.
    bool NaoAdmissivel = false;
    bool NaoConsistente = false;

    bool operator==(const TVistaCelula&) const = default;
};

// A view of every cell of an inspector's grid: the large field, or one of "Comparar".
struct TVistasDaGrade {
    TGradeInspetor Grade;
    std::vector<TVistaCelula> Celulas;

    // Every cell blank, on that grid.
    void Limpa(const TGradeInspetor& grade);
    // Nothing for a cell off the grid.
    TVistaCelula* Em(int64_t x, int64_t y);
    const TVistaCelula* Em(int64_t x, int64_t y) const;

    // What stands on the field: the goal, the kick positions, the opponents where they
    // are predicted at that time, the goalkeeper, the ball, the robot, and the search's
    // goal cell when it is not the ball's.
    void MarcaCena(const TCenaRegistrada& cena, int32_t tempo);
    // The route's cells.
    void MarcaRota(const std::vector<TEstado>& rota);
    // The steps the robot stays put along a path from the start.
    void MarcaEsperas(const std::vector<TEstado>& caminho);
};

}  // namespace tardomil
