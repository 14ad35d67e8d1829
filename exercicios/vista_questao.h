// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "world/entidades.h"

namespace tardomil {

// What a mark on the field means. Cells are the inspector's: any cell, on the field
// or off it (TGradeInspetor says which ones its grid draws).
enum class TipoMarca : uint8_t {
    Pergunta,      // the node or move the question is about
    Resposta,      // the learner's answer
    Escolha,       // the node the search really picks
    MenorF,        // an open node of least F just before the pick
    Adversario,    // an opponent that refuses the move, where the rule sees it
    PosicaoChute,  // the kick position a heuristic measures to, or the rule on the ball asks for
    Caminho,       // from the start to a node, through the parents
    Rota,          // the route the search found, or the robot's steps through the match
};

// What a kind of mark means, for the legend beside the field.
std::string_view LegendaDaMarca(TipoMarca tipo);

struct TMarcaCampo {
    TipoMarca Tipo = TipoMarca::Pergunta;
    TEstado Celula;
    // The time layer the mark belongs to; -1 for every layer.
    int32_t Tempo = -1;

    bool operator==(const TMarcaCampo&) const = default;
};

// Where the search inspector should stand for a question or its answer, and what it
// must keep hidden so as not to give the answer away.
struct TVistaDaQuestao {
    // The search of the match, from 0; -1 for the scene as loaded.
    int32_t Busca = -1;
    // The inspector's pick (TModeloInspetor::EscolhePasso) and time layer.
    int32_t Escolha = 0;
    int32_t Tempo = 0;
    // Each node's F on the field.
    bool MostraValores = true;
    // The first entries of the open list beside the field.
    bool MostraFrente = true;
    // The current pick's moves and what became of them.
    bool MostraCandidatos = true;
    // The final route, whichever the pick ("Mostrar rota final").
    bool MostraRota = false;
    // How the searches ended: the sentence, the table's outcome and the chart.
    bool MostraExplicacao = true;
    std::vector<TMarcaCampo> Marcas;

    bool operator==(const TVistaDaQuestao&) const = default;
};

}  // namespace tardomil
