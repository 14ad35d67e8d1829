// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/busca_repetida.h"

#include <memory>

#include "planner/busca_a.h"

namespace tardomil {

// Turns a recorded scene back into planner input and searches it afresh. RepeteBusca builds the
// data through DadosDaCena, gives a new TBuscaA its bound, planner and record before starting it,
// and returns the filled record.
TArquivoDados DadosDaCena(const TCenaRegistrada& cena) {
    TArquivoDados dados;
    dados.Robo = cena.Robo;
    dados.Bola = cena.Bola;
    for (const TAdversario& a : cena.Adversarios) dados.Adversarios.Adiciona(std::make_unique<TAdversario>(a));
    // Taken from the list, so it must follow the loop that fills it.
    dados.NumAdversarios = dados.Adversarios.Count();
    for (const TEstado& alvo : cena.Alvos) dados.Alvos.Adiciona(alvo);
    dados.Objetivo = cena.Objetivo;
    // The scene keeps one goal column, which serves as both ends.
    dados.GolX1 = dados.GolX2 = cena.GolX;
    dados.GolY1 = cena.GolY1;
    dados.GolY2 = cena.GolY2;
    return dados;
}

TRegistroBusca RepeteBusca(const TCenaRegistrada& cena, int32_t limite, TVariantePlanejador variante) {
    TArquivoDados dados = DadosDaCena(cena);
    TRegistroBusca registro;
    TBuscaA busca;
    busca.LimiteBusca = limite;
    busca.Variante = variante;
    busca.Registro = &registro;
    busca.Busca(dados);
    return registro;
}

}  // namespace tardomil
