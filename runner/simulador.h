#pragma once
#include <string>
#include <vector>

#include "runner/opcoes_simulador.h"
#include "runner/relato.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// Plays the scenario as the options say (a match, or the field update with
// --atualizar) on a window without a screen, telling the relato all it shows; with a
// registro, every search goes there too.
Desfecho ExecutaCenario(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, TRelato& relato,
                        TRegistroPartida* registro = nullptr);

}  // namespace tardomil
