// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/adversarios.h"

#include <optional>

#include "simulation/aguarda.h"
#include "simulation/gerador_aleatorio.h"
#include "simulation/separacao_ataque.h"
#include "world/aritmetica32.h"

namespace tardomil {

namespace {

// Steers toward a cell, judged from where the opponent would be two steps on at its
// present velocity.
void Persegue(TAdversario& o, int32_t alvoX, int32_t alvoY) {
    const TEstado daquiADoisPassos = o.CelulaApos(2);
    o.Dx = Sinal(Sub32(alvoX, daquiADoisPassos.X));
    o.Dy = Sinal(Sub32(alvoY, daquiADoisPassos.Y));
}

// The pauses let the clock move on, so that the reseeding draws anew.
TTarefa<> MovimentoAleatorio(TJanela& janela, TGeradorAleatorio& gerador, TAdversario& o) {
    o.Dx = SorteiaPasso(gerador, 3);
    co_await Sleep(20);
    gerador.Semeia(janela.RelogioMs());
    o.Dy = SorteiaPasso(gerador, 3);
    co_await Sleep(20);
}

void Protetor(TJanela& janela, TArquivoDados& dados, int32_t indice, TAdversario& o) {
    Persegue(o, dados.Bola.X, dados.Bola.Y);
    if (indice == 0 || janela.FimDeJogo) return;
    // Stopping is all the check can do: should the previous opponent's next cell
    // be O's own cell, the clash remains and O simply stays stopped.
    if (dados.Adversarios.Items(indice - 1).CelulaApos(1) == o.CelulaApos(1)) {
        o.Dy = 0;
        o.Dx = 0;
    }
}

}  // namespace

TTarefa<> MoveAdversarios(TJanela& janela, TArquivoDados& dados, const TEstado& alvoDoAtaque) {
    TGeradorAleatorio gerador;
    gerador.Semeia(janela.RelogioMs());
    // Made at the first attacker's turn and kept up to date from then on.
    std::optional<TSeparacaoAtaque> separacao;
    for (int32_t i = 0; i < dados.NumAdversarios; ++i) {
        TAdversario& o = dados.Adversarios.Items(i);
        o.Avanca();
        bool ataca = false;
        if (janela.Marcada(Caixa::CBAdversario)) {
            co_await MovimentoAleatorio(janela, gerador, o);
        } else if (janela.Marcada(Caixa::CBProtetor)) {
            Protetor(janela, dados, i, o);
        } else if (janela.Marcada(Caixa::CBAtaque)) {
            Persegue(o, alvoDoAtaque.X, alvoDoAtaque.Y);
            ataca = true;
        }
        if (separacao) separacao->Atualiza(i);
        if (ataca) {
            if (!separacao) separacao.emplace(dados);
            separacao->SeparaPares(janela, gerador);
        }
    }
}

void AvancaAdversarios(TArquivoDados& dados) {
    for (int32_t i = 0; i < dados.NumAdversarios; ++i) dados.Adversarios.Items(i).Avanca();
}

}  // namespace tardomil
