// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tardomil {

class TJanelaMemoria;
struct OpcoesPartida;

// Turns a fuzzer's bytes into what a user could set up: every option of the window,
// a timeout text, a clock seed, when to press "Fim de Jogo", and the configuration
// text (the bytes after the first 11, read as an 8-bit file).
class EntradaFuzz {
public:
    EntradaFuzz(const uint8_t* dados, size_t tamanho) : dados_(dados), tamanho_(tamanho) {}

    // Sets the window's options and configuration, and makes it press "Fim de Jogo"
    // after a number of event processings so that every match ends.
    void Prepara(TJanelaMemoria& janela, OpcoesPartida& opcoes);

private:
    uint8_t Byte();

    const uint8_t* dados_;
    size_t tamanho_;
    size_t lidos_ = 0;
};

}  // namespace tardomil
