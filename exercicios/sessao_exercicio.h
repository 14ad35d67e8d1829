// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exercicios/exercicio_preparado.h"
#include "exercicios/resultado_exercicio.h"

namespace tardomil {

struct TPlacar {
    int32_t Certas = 0;
    int32_t Respondidas = 0;
    int32_t Total = 0;
    bool operator==(const TPlacar&) const = default;
};

// A learner working through an exercise, as the window and the page drive it: the
// current question (its prompt, its choices, where the inspector stands), the answer,
// what the learner is told, the next question, the score and the result file. In
// practice each answer is graded at once; in a test the grading waits for the end,
// and then every answer is shown with its reason. The session reads no clock: the
// front end gives the moment of each answer.
class TSessaoExercicio {
public:
    // Plays the exercise's match again; nothing and why when it cannot be asked.
    static std::variant<TSessaoExercicio, std::string> Abre(TExercicio exercicio);
    explicit TSessaoExercicio(std::shared_ptr<const TExercicioPreparado> exercicio);

    const TExercicioPreparado& Exercicio() const { return *exercicio_; }
    // The match's searches, for the inspector (TModeloInspetor) to show them.
    const TRegistroPartida& Registro() const { return exercicio_->Partida().Registro(); }
    ModoExercicio Modo() const { return exercicio_->Exercicio().Modo; }

    // The learner's name, asked before the result is kept; the reason when it cannot
    // be one, and then the name stays as it was.
    std::string DefineNome(std::string_view nome);
    const std::string& Nome() const { return nome_; }

    int32_t NumQuestoes() const { return exercicio_->NumQuestoes(); }
    // The current question, from 0; NumQuestoes() once the exercise is over.
    int32_t Atual() const { return atual_; }
    bool Terminada() const { return atual_ >= NumQuestoes(); }
    // The current question. Only before the end.
    const TQuestaoPreparada& Questao() const { return exercicio_->Questao(atual_); }
    // "Questão 3 de 10".
    std::string Cabecalho() const;

    // Answers the current question at that moment (milliseconds since 1970, from the
    // front end's clock); the reason when it cannot: the exercise is over, the
    // question was answered already, or the answer is of another kind.
    std::string Responde(const TResposta& resposta, int64_t instanteMs);
    bool Respondida(int32_t questao) const { return respostas_[static_cast<size_t>(questao)].Respondida; }
    // What the learner is told of a question: in practice once it is answered, in a
    // test once the exercise is over (an unanswered question included); nullptr
    // before.
    const TCorrecao* Correcao(int32_t questao) const;
    // Moves on to the next question, answered or not.
    void Proxima();
    // Every question and what the learner was told of it, again in the current
    // language, once the learner picked another; the answers stay as they were.
    void Retraduz();

    // In practice the score so far; in a test only once it is over.
    std::optional<TPlacar> Placar() const;
    // "7 de 10 certas", once the score may be shown; empty before.
    std::string TextoDoPlacar() const;

    // The result file and its gradebook row (CabecalhoCsvDoResultado without the file),
    // once the learner gave a name and, in a test, once it is over; empty before.
    TResultado Resultado() const;
    std::string ResultadoJson() const;
    std::string LinhaCsv() const;

private:
    bool ResultadoPronto() const { return !nome_.empty() && (Modo() == ModoExercicio::Pratica || Terminada()); }

    struct TRespostaDada {
        bool Respondida = false;
        TResposta Resposta;
        TCorrecao Correcao;
        int64_t InstanteMs = 0;
    };

    std::shared_ptr<const TExercicioPreparado> exercicio_;
    std::string nome_;
    int32_t atual_ = 0;
    std::vector<TRespostaDada> respostas_;
};

}  // namespace tardomil
