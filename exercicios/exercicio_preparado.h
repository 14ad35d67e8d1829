// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "exercicios/exercicio.h"
#include "exercicios/partida_exercicio.h"
#include "exercicios/questao_preparada.h"

namespace tardomil {

// An exercise with its match played again and its questions ready: what a session
// asks and what grades a result file. It never changes once prepared, so sessions
// and gradings may share it. Its texts are in the language current when it was
// prepared; NoIdiomaAtual gives them in another without playing the match again.
class TExercicioPreparado {
public:
    // Nothing, and why, when the match would be too long to replay or a question
    // cannot be asked of it.
    static std::variant<std::shared_ptr<const TExercicioPreparado>, std::string> Prepara(TExercicio exercicio);
    // The same questions, on the same match, asked in the current language.
    std::shared_ptr<const TExercicioPreparado> NoIdiomaAtual() const;

    // As given, requests and all.
    const TExercicio& Exercicio() const { return exercicio_; }
    // The same with each request replaced by the questions drawn for it.
    TExercicio Resolvido() const;
    // HashDoExercicio of the exercise as given: what a result made for it carries.
    const std::string& Hash() const { return hash_; }
    const TPartidaDoExercicio& Partida() const { return *partida_; }

    int32_t NumQuestoes() const { return static_cast<int32_t>(questoes_.size()); }
    const TQuestaoPreparada& Questao(int32_t questao) const { return questoes_[static_cast<size_t>(questao)]; }
    TCorrecao Corrige(int32_t questao, const TResposta& resposta) const;

private:
    TExercicioPreparado(TExercicio exercicio, std::string hash, std::shared_ptr<const TPartidaDoExercicio> partida);
    // Each question drawn, ready in the current language.
    void PreparaQuestoes(const std::vector<TQuestao>& resolvidas);

    TExercicio exercicio_;
    std::string hash_;
    std::shared_ptr<const TPartidaDoExercicio> partida_;
    std::vector<TQuestaoPreparada> questoes_;
};

}  // namespace tardomil
