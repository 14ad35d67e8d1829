// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "memoria/ouvinte_janela.h"
#include "planner/busca_a.h"
#include "relatos/desfecho.h"
#include "simulation/colisoes.h"
#include "simulation/opcoes_escolhidas.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// What a run shows, in the order it happens. The event log and the readable report
// each tell it in their own way.
class TRelato : public TOuvinteJanela {
public:
    // Before anything is shown, with the clock's first reading.
    virtual void Comecou(const TOpcoesEscolhidas& opcoes, uint32_t relogioInicial) = 0;

    // The scene is loaded and painted: before a match's first search, or once a field
    // update has drawn it.
    virtual void CenaCarregada() {}
    // After each search; then what the window shows follows through TOuvinteJanela.
    virtual void BuscaFeita(const TBuscaA& busca) = 0;
    // A step of the robot met an opponent.
    virtual void Colidiu(const TColisao& colisao) { (void)colisao; }
    virtual void CicloTerminado(const TArquivoDados& dados, int32_t ciclo, bool goleiroAtivo) = 0;
    virtual void Terminou(Desfecho desfecho) = 0;
};

}  // namespace tardomil
