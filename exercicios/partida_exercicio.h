// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "planner/medida_heuristica.h"
#include "planner/variante.h"
#include "simulation/opcoes_escolhidas.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// An exercise's match played again in memory, every search recorded pick by pick:
// what each question asks about and what grades its answer. The same scene, options
// and seed give the same match in the window's core, the page's and the runner's.
class TPartidaDoExercicio {
public:
    // The picks a replayed match may take in all, every one kept in detail: past them
    // "Fim de Jogo" stops it, and it is too long for an exercise.
    static constexpr int64_t EscolhasGuardadas = 400000;

    // Plays the match; an exercise's options (TExercicio::Opcoes) set its controls,
    // its timeout, its search bound and its planner.
    TPartidaDoExercicio(const std::vector<std::string>& cena, const TOpcoesEscolhidas& opcoes, uint32_t semente);

    const TRegistroPartida& Registro() const { return registro_; }
    int32_t NumBuscas() const { return static_cast<int32_t>(registro_.Buscas().size()); }
    const TBuscaNaPartida& Busca(int32_t busca) const { return registro_.Buscas()[static_cast<size_t>(busca)]; }
    const TVariantePlanejador& Variante() const { return variante_; }
    int32_t LimiteBusca() const { return limite_; }

    // How it ended; a goal scored in the cycle the time ran out ends it as Tempo, yet
    // it is a goal.
    ResultadoPartida Fim() const { return fim_; }
    bool Gol() const { return gol_; }
    // Planning cycles played, the last one included (the one a goal or a save ends).
    int32_t Ciclos() const { return ciclos_; }
    // Where the robot stood before each cycle, and at the end.
    const std::vector<TEstado>& CaminhoDoRobo() const { return caminho_; }

    // The match took more than EscolhasGuardadas picks and was stopped.
    bool LongaDemais() const { return longaDemais_; }

    // The H of search busca's nodes, as its planner measured them.
    TMedidaHeuristica MedidaDaBusca(int32_t busca) const;

private:
    TRegistroPartida registro_;
    TVariantePlanejador variante_;
    int32_t limite_;
    ResultadoPartida fim_ = ResultadoPartida::Vazia;
    bool gol_ = false;
    int32_t ciclos_ = 0;
    std::vector<TEstado> caminho_;
    int64_t escolhas_ = 0;
    bool longaDemais_ = false;
};

}  // namespace tardomil
