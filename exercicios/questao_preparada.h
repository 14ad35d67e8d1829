// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "exercicios/exercicio.h"
#include "exercicios/partida_exercicio.h"
#include "exercicios/resposta.h"
#include "exercicios/vista_questao.h"

namespace tardomil {

// A choice offered to the learner: its stable key (what a result file stores) and
// its text.
struct TAlternativa {
    std::string Chave;
    std::string Texto;
    bool operator==(const TAlternativa&) const = default;
};

// A question ready to be asked about the replayed match.
struct TQuestaoPreparada {
    TQuestao Questao;
    // What the learner reads.
    std::string Enunciado;
    // Where the inspector stands while the question is asked.
    TVistaDaQuestao Vista;
    // The choices of a question answered by choosing one (Candidato: the answer is
    // the TRespostaMovimento of its key; ComoTermina: the TRespostaAlternativa of its
    // position); empty for the others.
    std::vector<TAlternativa> Alternativas;
    // ComoTermina: the position of the sentence that is right.
    int32_t AlternativaCerta = -1;
};

// What the learner is told once an answer is graded.
struct TCorrecao {
    bool Certa = false;
    // "Certo: ..." or "Errado: ...", with the reason.
    std::string Frase;
    // The right answer in a few words: "(4, 6), t = 2", "7"; for a question answered by
    // choosing, the text of the right choice.
    std::string RespostaCerta;
    // Where the inspector shows the reason, with its marks.
    TVistaDaQuestao Vista;
};

// Why the question cannot be asked of this match, in a few words; empty when it can.
std::string ConfereQuestao(const TPartidaDoExercicio& partida, const TQuestao& questao);

// The question, which ConfereQuestao accepts, ready to ask; sorteio shuffles a
// question's choices.
TQuestaoPreparada PreparaQuestao(const TPartidaDoExercicio& partida, const TQuestao& questao, uint32_t sorteio);

// Grades an answer. One of another kind, or none, is wrong and told the right one.
TCorrecao Corrige(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao, const TResposta& resposta);

}  // namespace tardomil
