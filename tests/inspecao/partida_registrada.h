// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "memoria/janela_memoria.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// A match played in memory into a record, as the inspector and the trace read it.
inline void JogaRegistrando(TRegistroPartida& registro, const std::vector<std::string>& configuracao,
                            const std::string& timeout, int32_t limite = 2000, TVariantePlanejador variante = {}) {
    TJanelaMemoria janela;
    janela.Configuracao = configuracao;
    janela.Timeout = timeout;
    OpcoesPartida opcoes;
    opcoes.Registro = &registro;
    opcoes.LimiteBusca = limite;
    opcoes.Variante = std::move(variante);
    Conduz(janela, BStartClick(janela, opcoes));
}

// The scenes the explanations are about.
namespace Cenas {
// An opponent stands still on the only kick position, (11, 7).
inline const std::vector<std::string> ChuteBloqueado = {"1", "3 7", "12 7", "0 0", "20 5 5", "11 7 0 0"};
// Nine opponents standing on the robot's cell and around it.
inline const std::vector<std::string> RoboCercado = {"9",      "5 7",    "10 7",   "0 0",    "20 5 5",
                                                     "4 6 0 0", "4 7 0 0", "4 8 0 0", "5 6 0 0", "5 7 0 0",
                                                     "5 8 0 0", "6 6 0 0", "6 7 0 0", "6 8 0 0"};
// The robot far from the ball, no opponent.
inline const std::vector<std::string> CampoAberto = {"0", "3 7", "10 7", "0 0", "20 5 5"};
// The README's worked example: the robot walks around two opponents and scores.
inline const std::vector<std::string> ExemploResolvido = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1",
                                                          "15 11 0 -1"};
}  // namespace Cenas

}  // namespace tardomil
