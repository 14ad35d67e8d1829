// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "exercicios/questao_preparada.h"

namespace tardomil {

// Each kind of question, asked and graded; questao_preparada.cpp chooses among them.
// The questions given here are ones ConfereQuestao accepts.

TQuestaoPreparada PreparaProximaEscolha(const TPartidaDoExercicio& partida, const TQuestao& questao);
// Grading takes the prepared question, not the TQuestao, so a Prepara function has to run before
// it. The five graders share one signature, which lets a caller choose among them by kind alone.
TCorrecao CorrigeProximaEscolha(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                                const TResposta& resposta);

TQuestaoPreparada PreparaValor(const TPartidaDoExercicio& partida, const TQuestao& questao);
// The prepared question comes in as const, so grading one answer leaves it unchanged for the next.
TCorrecao CorrigeValor(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao, const TResposta& resposta);

TQuestaoPreparada PreparaCandidato(const TPartidaDoExercicio& partida, const TQuestao& questao);
TCorrecao CorrigeCandidato(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                           const TResposta& resposta);

// The one preparation that also takes a draw number; the other four have just the match and the
// question to work from.
TQuestaoPreparada PreparaDesfecho(const TPartidaDoExercicio& partida, const TQuestao& questao, uint32_t sorteio);
TCorrecao CorrigeDesfecho(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                          const TResposta& resposta);

TQuestaoPreparada PreparaPartida(const TPartidaDoExercicio& partida, const TQuestao& questao);
TCorrecao CorrigePartida(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                         const TResposta& resposta);

}  // namespace tardomil
