// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exercicios/exercicio_preparado.h"
#include "exercicios/resposta.h"

namespace tardomil {

// One question's answer as a result file keeps it.
struct TRespostaRegistrada {
    // Nothing for a question left unanswered.
    TResposta Resposta;
    // Whether it was right, as the file says; a file a script writes may leave it out.
    std::optional<bool> Certa;
    // When it was given (TextoDoInstante); empty when the file does not say.
    std::string Quando;
};

// A learner's result file, JSON in UTF-8 (README, "Exercises"):
//   {"formato": "tardomil-resultado", "versao": 1, "exercicio": HASH, "nome": "Ana",
//    "respostas": [{"x": 3, "y": 6, "t": 1, "certa": true, "quando": "..."}, null, ...],
//    "certas": 7, "total": 10}
// one answer per question, in order.
struct TResultado {
    std::string Exercicio;
    std::string Nome;
    std::vector<TRespostaRegistrada> Respostas;
    // What the file says; none when it does not.
    std::optional<int32_t> Certas;
    std::optional<int32_t> Total;
};

inline constexpr size_t kNomeMaximo = 100;

// The learner's name as a result keeps it, with the spaces around it taken away; or,
// in Erro, why it cannot be one (empty, too long, a control character, not UTF-8).
struct TNomeConferido {
    std::string Nome;
    std::string Erro;
};
TNomeConferido ConfereNome(std::string_view nome);

std::string EscreveResultado(const TResultado& resultado);

// The result a text holds for this exercise, each answer read as its question asks;
// or why it holds none: malformed, made for another exercise, answers of the wrong
// kind or count.
std::variant<TResultado, std::string> LeResultado(std::string_view texto, const TExercicioPreparado& exercicio);

// A question's answer in the result file's own keys, and back: a node {"x","y","t"},
// a value {"valor"}, a move's fate {"destino"}, a sentence {"alternativa"}, the match
// {"gol", "ciclo"}. A front end may hand an answer over so.
std::string RespostaComoJson(const TResposta& resposta);
std::variant<TResposta, std::string> RespostaDoJson(std::string_view texto, const TQuestaoPreparada& questao);

}  // namespace tardomil
