// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/arquivo_dados.h"

namespace tardomil {

// Told each entity as soon as it is read, in the order of the text, so that a text
// that fails half-way has shown all it read before the failure.
class TOuvinteLeitura {
public:
    virtual ~TOuvinteLeitura() = default;
    virtual void RoboLido(const TEstado& robo) = 0;
    virtual void BolaLida(const TBola& bola) = 0;
    // Also for a goalkeeper at (0, 0), the text's way of saying there is none: the
    // listener decides whether a goalkeeper takes part.
    virtual void GoleiroLido(const TGoleiro& goleiro) = 0;
    // The goal column GolX1 with the mouth GolY1 to GolY2 (none when GolY2 < GolY1).
    virtual void GolLido(const TArquivoDados& dados) = 0;
    virtual void AdversarioLido(const TAdversario& adversario) = 0;
};

// A goalkeeper line at (0, 0) means the scene has no goalkeeper.
inline bool GoleiroNoCampo(const TGoleiro& goleiro) { return goleiro.X != 0 || goleiro.Y != 0; }

// What the text's first line gave: the opponents' count alone lets the rest be read;
// any other number of values leaves the record all zero.
struct TLeituraDaConfiguracao {
    int32_t Linhas = 0;
    int32_t ValoresDaPrimeiraLinha = 0;

    bool LeuAlemDaPrimeira() const { return ValoresDaPrimeiraLinha == 1; }
    bool operator==(const TLeituraDaConfiguracao&) const = default;
};

// Reads the configuration lines into a fresh scenario record, telling the listener
// each entity it reads. A line with the wrong number of values is skipped; a value
// that does not convert raises the conversion error.
TLeituraDaConfiguracao LeConfiguracao(const std::vector<std::string>& linhas, TArquivoDados& dados,
                                      TOuvinteLeitura& ouvinte);

}  // namespace tardomil
