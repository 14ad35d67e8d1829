// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any configuration text with any options, through the field
// update and a whole match, must end without a crash, a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>

#include "entrada_fuzz.h"
#include "memoria/janela_memoria.h"
#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    using namespace tardomil;
    TJanelaMemoria janela;
    OpcoesPartida opcoes;
    EntradaFuzz(dados, tamanho).Prepara(janela, opcoes);
    Conduz(janela, BtnSalvarClick(janela));
    Conduz(janela, BStartClick(janela, opcoes));
    return 0;
}
