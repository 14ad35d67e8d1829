// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "idioma/idioma.h"
#include "janela/janela.h"
#include "planner/limite_busca.h"
#include "planner/variante.h"

namespace tardomil {

// The options a command line or a link chose, each where the options table
// (tabela_de_opcoes.h) says it goes. What is not named keeps its default.
struct TOpcoesEscolhidas {
    // The match's. The controls named are set; every other one keeps the main
    // window's default.
    std::map<Caixa, bool> Caixas;
    std::map<Controle, int32_t> Controles;
    std::optional<std::string> Timeout;
    // Start of the virtual clock; without it, the time of day in milliseconds.
    std::optional<uint32_t> Semente;
    int32_t LimiteBusca = LimiteBuscaPadrao;
    // The planner the matches play with, and whether it was chosen.
    TVariantePlanejador Variante;
    bool VarianteEscolhida = false;

    // tardomil-sim's own, about how it runs and what it tells.
    bool Atualizar = false;
    // The processing of pending events during which "Fim de Jogo" is clicked.
    std::optional<int64_t> PararApos;
    bool Eventos = false;
    // Where the trace goes ("-" is standard output); none without --traco.
    std::optional<std::string> Traco;
    // Pictures of the field, each "CICLO:ARQUIVO.svg": the field at the end of that cycle.
    std::vector<std::string> Imagens;
    // A trace whose match is played again and compared with it, instead of a scene.
    std::optional<std::string> Repetir;
    // Many matches of each file instead of one: match k's clock starts at Semente + k.
    std::optional<int64_t> Partidas;
    // Threads that play them; without it, one per core.
    std::optional<int32_t> Tarefas;
    // Where a row per match goes, "-" for standard output.
    std::optional<std::string> Csv;
    // Where a JSON line per search of every match goes, "-" for standard output.
    std::optional<std::string> PorBusca;
    // Each file's matches played under every planner, compared in one table.
    bool Comparar = false;
    // The heuristic checked on every search of the match, in place of the report.
    bool VerificarHeuristica = false;
    // Options swept, each "NOME=V1,V2,...": the matches are played for every
    // combination of their values.
    std::vector<std::string> Varrer;

    // An exercise of this many next-pick questions about the match, instead of the
    // report.
    std::optional<int32_t> Exercicio;
    // The exercise file the result files (the run's files) are graded against.
    std::optional<std::string> Corrigir;

    // The language tardomil-sim speaks in; without it, the system's. What tools read
    // (the event log, the trace, the CSV) is the same in every language.
    std::optional<TIdioma> Idioma;
};

}  // namespace tardomil
