#pragma once
#include <cstdint>
#include <functional>

#include "planner/busca_a.h"
#include "ui/janela.h"

namespace tardomil {

// How a match ended.
enum class ResultadoPartida {
    Vazia,     // the configuration text is empty: nothing was done
    Invalida,  // no kick position after loading
    Gol,       // a goal ended it
    Defesa,    // the goalkeeper saved
    Tempo,     // the timeout was reached (also in the cycle of a goal)
    Parada,    // the user asked it to stop
    Erro,      // an error ended it (shown in an error box)
};

struct OpcoesPartida {
    // Picks after which a search gives up.
    int32_t LimiteBusca = TBuscaA::LimiteBuscaPadrao;
    // Called after every search, with the planner holding its result.
    std::function<void(const TBuscaA&)> AposBusca;
    // Called in every planning cycle once the robot, the opponents and any kicked
    // ball have moved, before the timeout is checked (also in the cycle a save
    // ends); with the cycle's number (1 first).
    std::function<void(const TArquivoDados&, int32_t ciclo)> AposCiclo;
};

// The start button: loads a fresh scenario from the configuration text and plays
// one whole match on the window. An error is shown in an error box and ends the match.
ResultadoPartida BStartClick(TJanela& janela, const OpcoesPartida& opcoes = {});

}  // namespace tardomil
