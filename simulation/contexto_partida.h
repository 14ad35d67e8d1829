#pragma once
#include "janela/janela.h"
#include "planner/busca_a.h"
#include "simulation/opcoes_partida.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// What one match works with, made at its start and released on every way out.
struct TContextoPartida {
    TJanela& Janela;
    const OpcoesPartida& Opcoes;
    TBuscaA Busca;
    TArquivoDados Dados;

    TContextoPartida(TJanela& janela, const OpcoesPartida& opcoes) : Janela(janela), Opcoes(opcoes) {
        Busca.LimiteBusca = opcoes.LimiteBusca;
    }

    // Plans from the robot to Objetivo and lets the front end see the result.
    void Planeja() {
        Busca.Busca(Dados);
        if (Opcoes.AposBusca) Opcoes.AposBusca(Busca);
    }
};

}  // namespace tardomil
