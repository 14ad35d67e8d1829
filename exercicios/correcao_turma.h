// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercicios/exercicio_preparado.h"
#include "exercicios/resultado_exercicio.h"

namespace tardomil {

// One result file graded again from the exercise alone.
struct TResultadoCorrigido {
    std::string Arquivo;
    // Why the file is refused (malformed, made for another exercise, or its verdicts or
    // score edited); empty when it was graded.
    std::string Erro;
    std::string Nome;
    // Each question: right, wrong, or none when unanswered.
    std::vector<std::optional<bool>> Questoes;
    int32_t Certas() const;
};

// Reads the file and grades each answer again; a verdict or a score in the file
// that differs from the grading refuses it.
TResultadoCorrigido CorrigeResultado(const TExercicioPreparado& exercicio, std::string arquivo, std::string_view texto);

// "7 de 10 certas".
std::string TextoDoPlacar(int32_t certas, int32_t total);

// The class as an aligned table: one row per result graded (file, name, score, a mark
// per question), and the right answers of each question under it.
std::string TabelaDaTurma(const TExercicioPreparado& exercicio, const std::vector<TResultadoCorrigido>& resultados);

// A header and a row per result graded, for a gradebook:
//   arquivo,nome,exercicio,certas,total,q1,...,qN    (1 right, 0 wrong, empty unanswered)
// A session's own row (LinhaCsvDoResultado) leaves out "arquivo".
std::string CabecalhoCsvDoResultado(int32_t questoes, bool comArquivo);
std::string LinhaCsvDoResultado(const TResultadoCorrigido& resultado, const std::string& exercicio, bool comArquivo);
std::string CsvDaTurma(const TExercicioPreparado& exercicio, const std::vector<TResultadoCorrigido>& resultados);

}  // namespace tardomil
