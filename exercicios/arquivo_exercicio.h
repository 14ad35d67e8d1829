// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "exercicios/exercicio.h"

namespace tardomil {

// The exercise file, JSON in UTF-8 (README, "Exercises"):
//   {"formato": "tardomil-exercicio", "versao": 1, "titulo": ..., "modo": "pratica",
//    "cena": "2\n3 7\n...", "semente": 1000, "opcoes": {"ataque": true, "forca": "3"},
//    "planejador": {"heuristica": "manhattan", "planejador": "tempo", "desempate": "programa"},
//    "questoes": [{"tipo": "proxima_escolha", "busca": 0, "escolha": 3}, ...],
//    "hash": "..."}
inline constexpr size_t kTamanhoMaximoDoArquivo = 1024 * 1024;
inline constexpr size_t kQuestoesMaximas = 1000;

// The exercise a text holds, or why it holds none (in Portuguese, with the place in
// the file). A "hash" that does not match the content is refused: the scene, the
// options, the seed, the planner or the questions changed after it was written.
std::variant<TExercicio, std::string> LeExercicio(std::string_view texto);

// The file's text, with its hash.
std::string EscreveExercicio(const TExercicio& exercicio);

// The shortest text LeExercicio reads back as the same exercise, for a link.
std::string ExercicioCompacto(const TExercicio& exercicio);

// SHA-256, in hexadecimal, of what decides the questions and their answers: the
// exercise's "cena", "semente", "opcoes", "planejador" and "questoes", as one JSON
// object with its keys sorted and no spaces (as json.dumps(..., sort_keys=True,
// separators=(",", ":"), ensure_ascii=False) writes it). The title and the mode do
// not count.
std::string HashDoExercicio(const TExercicio& exercicio);

}  // namespace tardomil
