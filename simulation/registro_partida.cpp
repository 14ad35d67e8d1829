// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/registro_partida.h"

#include <algorithm>

namespace tardomil {

namespace {

// Keeps the first occurrence of each cell, so A, B, A gives A, B.
std::vector<TEstado> AlvosDistintosEmOrdem(const TListaAlvos& alvos) {
    std::vector<TEstado> celulas;
    for (const TEstado& alvo : alvos.CelulasSemRepeticao())
        if (std::find(celulas.begin(), celulas.end(), alvo) == celulas.end()) celulas.push_back(alvo);
    return celulas;
}

}  // namespace

TCenaRegistrada CenaDe(const TArquivoDados& dados, bool goleiroAtivo) {
    TCenaRegistrada cena;
    cena.Robo = dados.Robo;
    cena.Bola = dados.Bola;
    if (goleiroAtivo) cena.Goleiro = dados.Goleiro;
    for (int32_t i = 0; i < dados.Adversarios.Count(); ++i) cena.Adversarios.push_back(dados.Adversarios.Items(i));
    cena.Alvos = AlvosDistintosEmOrdem(dados.Alvos);
    cena.Objetivo = dados.Objetivo;
    cena.GolX = dados.GolX1;
    cena.GolY1 = dados.GolY1;
    cena.GolY2 = dados.GolY2;
    return cena;
}

void TRegistroPartida::Comeca(const TVariantePlanejador& variante) {
    cena_.reset();
    variante_ = variante;
    leitura_ = {};
    buscas_.clear();
    erro_.clear();
    emCurso_ = true;
    ++execucoes_;
    ciclo_ = 1;
    completas_ = descartadas_ = 0;
    escolhasDetalhadas_ = 0;
}

void TRegistroPartida::Falhou(const std::string& textoDaCaixa) {
    erro_ = textoDaCaixa;
    Avisa();
}

void TRegistroPartida::Carregou(const TArquivoDados& dados, bool goleiroAtivo, const TLeituraDaConfiguracao& leitura) {
    cena_ = CenaDe(dados, goleiroAtivo);
    leitura_ = leitura;
    Avisa();
}

TRegistroBusca& TRegistroPartida::VaiBuscar(const TArquivoDados& dados, bool voo, bool goleiroAtivo) {
    // The previous search's step has been taken by now: the robot stands where it led.
    CompletaPendente(dados.Robo);
    // The reference returned below points into buscas_, which may reallocate as it grows: it holds
    // until the next VaiBuscar or Comeca.
    TBuscaNaPartida& entrada = buscas_.emplace_back();
    entrada.Ciclo = ciclo_;
    entrada.Voo = voo;
    entrada.Cena = CenaDe(dados, goleiroAtivo);
    return entrada.Busca;
}

void TRegistroPartida::Buscou() {
    TBuscaNaPartida& entrada = buscas_.back();
    entrada.Escolhas = static_cast<int32_t>(entrada.Busca.Escolhas.size());
    // A search without picks leaves AbertosNoFim at 0.
    if (!entrada.Busca.Escolhas.empty()) entrada.AbertosNoFim = entrada.Busca.Escolhas.back().TamanhoAbertos;
    escolhasDetalhadas_ += entrada.Escolhas;
    Avisa();
}

void TRegistroPartida::Colidiu(const TColisao& colisao) {
    // A collision must be told before its search is completed, or AoCompletar misses it; one
    // before the first search is dropped.
    if (!buscas_.empty()) buscas_.back().Colisoes.push_back(colisao);
}

void TRegistroPartida::CicloTerminou(const TEstado& robo) {
    // Completes the cycle's last search before the number moves on. The next VaiBuscar then finds
    // nothing pending and leaves this step as it is.
    CompletaPendente(robo);
    ++ciclo_;
}

void TRegistroPartida::Termina() {
    CompletaPendente(std::nullopt);
    // Cleared before Avisa, so that the listener already sees the run as over.
    emCurso_ = false;
    Avisa();
}

void TRegistroPartida::CompletaPendente(std::optional<TEstado> passo) {
    if (completas_ == buscas_.size()) return;
    TBuscaNaPartida& entrada = buscas_[completas_++];
    entrada.Passo = passo;
    // Called before LimitaDetalhe, so that the listener gets this entry's picks even when they are
    // let go right after.
    if (AoCompletar) AoCompletar(entrada);
    LimitaDetalhe();
}

void TRegistroPartida::LimitaDetalhe() {
    // With a limit of 100000 and completed searches of 40000, 40000 and 30000 picks, the total of
    // 110000 drops the first and leaves 70000. A search still waiting for its step is spared, so
    // the total may stay above the limit until it completes; a single completed one of 150000
    // loses its own detail.
    while (escolhasDetalhadas_ > EscolhasGuardadas && descartadas_ < completas_) {
        TBuscaNaPartida& entrada = buscas_[descartadas_++];
        escolhasDetalhadas_ -= entrada.Escolhas;
        // Swapping with an empty vector releases the memory; clear() would keep the capacity.
        std::vector<TEscolhaRegistrada>().swap(entrada.Busca.Escolhas);
        entrada.DetalheDescartado = true;
    }
}

}  // namespace tardomil
