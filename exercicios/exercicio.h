// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/opcoes_escolhidas.h"

namespace tardomil {

// Practice tells at each answer whether it was right and why; a test tells the score
// at the end, and then each answer's reason.
enum class ModoExercicio : uint8_t { Pratica, Prova };

enum class TipoQuestao : uint8_t {
    ProximaEscolha,  // which node the search picks next
    Valor,           // F, G or H of a node
    Candidato,       // what became of one of a pick's nine moves
    ComoTermina,     // how a search ends, among plausible sentences
    Partida,         // whether the robot scores, and in which cycle
};

enum class CampoDoNoh : uint8_t { F, G, H };

// One question of an exercise, or a request for Quantas questions of a kind drawn by
// the exercise's seed (from search Busca alone when it is given).
struct TQuestao {
    TipoQuestao Tipo = TipoQuestao::ProximaEscolha;
    // The search's index in the match, from 0; -1 in a request for any search.
    int32_t Busca = -1;
    // The pick's index in the search, from 0 as in the trace (ProximaEscolha: the pick
    // to foretell; Valor: the pick whose node is asked about; Candidato: the pick whose
    // moves are asked about).
    int32_t Escolha = -1;
    // Candidato: the move's position among the nine, in the order they are tried.
    int32_t Movimento = -1;
    // Valor: which value; none in a request that lets the seed choose.
    std::optional<CampoDoNoh> Campo;
    // A request when above 0.
    int32_t Quantas = 0;

    bool EhPedido() const { return Quantas > 0; }
    bool operator==(const TQuestao&) const = default;

    static TQuestao ProximaEscolha(int32_t busca, int32_t escolha);
    static TQuestao Valor(int32_t busca, int32_t escolha, std::optional<CampoDoNoh> campo);
    static TQuestao Candidato(int32_t busca, int32_t escolha, int32_t movimento);
    static TQuestao ComoTermina(int32_t busca);
    static TQuestao Partida();
    static TQuestao Pedido(TipoQuestao tipo, int32_t quantas, int32_t busca = -1);
};

// An exercise set: a match to replay (the scene, the options, the seed and the
// planner) and the questions about it. Everything a question asks follows from the
// match, so that the answers can be graded again from the exercise alone.
struct TExercicio {
    std::string Titulo;
    std::vector<std::string> Cena;
    // The main window's controls, the timeout, the search bound and the planner; the
    // rest of TOpcoesEscolhidas stays at its defaults.
    TOpcoesEscolhidas Opcoes;
    uint32_t Semente = 0;
    ModoExercicio Modo = ModoExercicio::Pratica;
    std::vector<TQuestao> Questoes;
};

// The words an exercise file uses.
std::string_view PalavraDoTipo(TipoQuestao tipo);
std::optional<TipoQuestao> TipoDaPalavra(std::string_view palavra);
std::string_view PalavraDoCampo(CampoDoNoh campo);
std::optional<CampoDoNoh> CampoDaPalavra(std::string_view palavra);
std::string_view PalavraDoModo(ModoExercicio modo);
std::optional<ModoExercicio> ModoDaPalavra(std::string_view palavra);
std::vector<std::string_view> PalavrasDosTipos();
std::vector<std::string_view> PalavrasDosCampos();
std::vector<std::string_view> PalavrasDosModos();

}  // namespace tardomil
