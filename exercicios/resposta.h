// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "world/entidades.h"

namespace tardomil {

// A node: a cell and a time layer (its G).
struct TRespostaNoh {
    TEstado Celula;
    int32_t T = 0;
    bool operator==(const TRespostaNoh&) const = default;
};

// A number: F, G or H.
struct TRespostaValor {
    double Valor = 0;
    bool operator==(const TRespostaValor&) const = default;
};

// What became of a move: kept, a repeat, or refused by one of the three rules.
enum class DestinoDoMovimento : uint8_t { Mantido, Repetido, Bola, Chegada, Cruzamento };

struct TRespostaMovimento {
    DestinoDoMovimento Destino = DestinoDoMovimento::Mantido;
    bool operator==(const TRespostaMovimento&) const = default;
};

// One of a question's sentences, by its position from 0.
struct TRespostaAlternativa {
    int32_t Indice = 0;
    bool operator==(const TRespostaAlternativa&) const = default;
};

// Whether the robot scores, and in which cycle (0 when it does not).
struct TRespostaPartida {
    bool Gol = false;
    int32_t Ciclo = 0;
    bool operator==(const TRespostaPartida&) const = default;
};

// An answer of the kind its question asks (TipoQuestao: ProximaEscolha a node, Valor a
// number, Candidato a move's fate, ComoTermina a sentence, Partida a goal and its
// cycle); nothing for a question left unanswered.
using TResposta = std::variant<std::monostate, TRespostaNoh, TRespostaValor, TRespostaMovimento, TRespostaAlternativa,
                               TRespostaPartida>;

// The words a result file and the choices use for a move's fate.
std::string_view PalavraDoDestinoDoMovimento(DestinoDoMovimento destino);
std::optional<DestinoDoMovimento> DestinoDoMovimentoDaPalavra(std::string_view palavra);
std::vector<std::string_view> PalavrasDosDestinosDoMovimento();

// A number as a learner types it: digits with a decimal comma or point and a sign,
// spaces around it ("7", "2,5", " -1.25 "); none for anything else.
std::optional<double> LeNumeroDigitado(std::string_view texto);

}  // namespace tardomil
