// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "janela/janela.h"
#include "planner/busca_a.h"
#include "simulation/colisoes.h"
#include "simulation/opcoes_partida.h"
#include "simulation/registro_partida.h"
#include "world/arquivo_dados.h"
#include "world/leitor_configuracao.h"

namespace tardomil {

enum class MomentoDaBusca {
    Ciclo,  // the search that opens a planning cycle
    Voo,    // a search while the ball flies
};

// What one match works with, made at its start and released on every way out.
struct TContextoPartida {
    TJanela& Janela;
    const OpcoesPartida& Opcoes;
    TGravacao Gravacao;
    TBuscaA Busca;
    TArquivoDados Dados;

    TContextoPartida(TJanela& janela, const OpcoesPartida& opcoes);

    // The scenario is loaded and its kick positions derived.
    void Carregou(const TLeituraDaConfiguracao& leitura);
    // Plans from the robot to Objetivo and lets the front end see the result.
    void Planeja(MomentoDaBusca momento);
    // The robot and the opponents are about to take a step: where they stand now is
    // what the step's collisions are judged from.
    void AntesDoPasso();
    // The robot took its step (or stood still) and the opponents theirs: each
    // collision of that step is told to the record and the front end.
    void ConfereColisoes(PassoDaColisao passo);
    // The robot, the opponents and any kicked ball have moved: the cycle is done.
    void TerminaCiclo(int32_t ciclo);

private:
    // Where the robot and the opponents stood as the latest step began.
    TEstado roboAntes_;
    std::vector<TEstado> adversariosAntes_;
};

}  // namespace tardomil
