// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "planner/registro_busca.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// The cells to which the robot may move in one cycle, in the order the search
// appends them: change of column -1, 0, +1 outside, change of row -1, 0, +1 inside.
struct TCandidatos {
    std::array<TEstado, 9> Celulas{};
    int32_t Quantos = 0;
    // For each of the nine moves in that order: the first rule that refuses it, or
    // Novo when it is allowed and stands among Celulas.
    std::array<DestinoCandidato, 9> Destinos{};
};

// Position in the candidate order of the move from origem onto destino; -1 when
// destino is neither origem nor one of its eight neighbours.
int32_t OrdemDoMovimento(const TEstado& origem, const TEstado& destino);

// The moves from origem that one opponent refuses, when it stands on agora as the
// step starts and on chegada as it ends: arriving on chegada, and, on a straight move
// or a stay, exchanging cells with it. Marked in destinos (in the candidate order),
// where a rule tried before (the ball's, or another opponent's arrival) is kept.
// The search asks it of predicted cells; a match of the cells the opponents really
// took, to tell the steps that met one.
void RecusasDoAdversario(const TEstado& origem, const TCelulaExata& agora, const TCelulaExata& chegada,
                         std::array<DestinoCandidato, 9>& destinos);

// The rules that refuse a move: the ball's cell may be entered only from a kick
// position, the robot may not arrive where an opponent is predicted to be, and on a
// straight move or a stay it may not exchange cells with an opponent. Opponents are
// predicted in straight lines from where they stand when the search starts, in exact
// whole numbers: a prediction that leaves the 32-bit range does not wrap back onto
// the field.
class TRegrasMovimento {
public:
    TRegrasMovimento() = default;
    explicit TRegrasMovimento(const TArquivoDados& dados) { Prepara(dados); }

    // Takes the ball and the opponents of dados in place of the ones it had. With
    // paredes, each opponent is taken as standing still: its present cell is refused
    // at every time index and nothing else is.
    void Prepara(const TArquivoDados& dados, bool paredes = false);

    // The moves allowed from origem at time index t; naPosicaoDeChute when origem is
    // a kick position (its heuristic is exactly 0).
    TCandidatos Sucessores(const TEstado& origem, int32_t t, bool naPosicaoDeChute) const;

private:
    TEstado bola_;
    std::vector<TAdversario> adversarios_;
};

}  // namespace tardomil
