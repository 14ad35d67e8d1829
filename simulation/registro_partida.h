// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planner/registro_busca.h"
#include "planner/variante.h"
#include "simulation/colisoes.h"
#include "world/arquivo_dados.h"
#include "world/leitor_configuracao.h"

namespace tardomil {

// What the field held at one moment of a match, as the inspector and the trace show it.
struct TCenaRegistrada {
    TEstado Robo;
    TBola Bola;
    // Only while a goalkeeper takes part.
    std::optional<TGoleiro> Goleiro;
    std::vector<TAdversario> Adversarios;
    // The kick positions, each cell once, in the order they were first derived.
    std::vector<TEstado> Alvos;
    // Where the search heads: the ball's cell, or its next cell while it flies.
    TEstado Objetivo;
    int32_t GolX = 0;
    int32_t GolY1 = 0;
    int32_t GolY2 = 0;
};

TCenaRegistrada CenaDe(const TArquivoDados& dados, bool goleiroAtivo);

// One search of a match, with the scene it planned in and the step that followed.
struct TBuscaNaPartida {
    int32_t Ciclo = 0;  // 1 first; the searches of a ball's flight share its kick's cycle
    bool Voo = false;   // planned while the ball flies
    TCenaRegistrada Cena;
    TRegistroBusca Busca;
    // Picks taken and the open list's size at the end, kept when the picks' detail
    // is let go.
    int32_t Escolhas = 0;
    int32_t AbertosNoFim = 0;
    bool DetalheDescartado = false;
    // The robot's cell once the match moved on; none when the match ended first.
    std::optional<TEstado> Passo;
    // The step's collisions with the opponents.
    std::vector<TColisao> Colisoes;
};

// The record of the latest match (or field update), search by search. The match fills
// it when its options point at one; the inspector reads it as it grows, the runner
// writes it out as a trace.
class TRegistroPartida {
public:
    // Picks whose detail the stored searches keep in all: past it the oldest searches
    // keep their summary only, so that a long match cannot exhaust the memory.
    int64_t EscolhasGuardadas = 100000;
    // A search's entry is final: its step is known, or the match ended.
    std::function<void(const TBuscaNaPartida&)> AoCompletar;
    // A scene was loaded, a search recorded, or the match ended.
    std::function<void()> AoMudar;

    // The scene as loaded; none before the first load of the latest run.
    const std::optional<TCenaRegistrada>& Cena() const { return cena_; }
    // What the configuration's first line gave to that load.
    const TLeituraDaConfiguracao& Leitura() const { return leitura_; }
    const std::vector<TBuscaNaPartida>& Buscas() const { return buscas_; }
    bool EmCurso() const { return emCurso_; }
    // How many matches and field updates have started: a change tells a new run.
    int64_t Execucoes() const { return execucoes_; }
    // The error box that ended the latest run, as it showed it; empty when none did.
    const std::string& ErroMostrado() const { return erro_; }
    // The planner the latest run searched with; the program's for a field update.
    const TVariantePlanejador& Variante() const { return variante_; }

    // What the match and the field update tell it, in this order.
    void Comeca(const TVariantePlanejador& variante);
    void Carregou(const TArquivoDados& dados, bool goleiroAtivo, const TLeituraDaConfiguracao& leitura);
    // Where the planner writes the coming search.
    TRegistroBusca& VaiBuscar(const TArquivoDados& dados, bool voo, bool goleiroAtivo);
    void Buscou();
    // The step of the latest search met an opponent.
    void Colidiu(const TColisao& colisao);
    void CicloTerminou(const TEstado& robo);
    void Termina();
    // An error ended the run; told after Termina, as its box opens.
    void Falhou(const std::string& textoDaCaixa);

private:
    void CompletaPendente(std::optional<TEstado> passo);
    void LimitaDetalhe();
    void Avisa() const {
        if (AoMudar) AoMudar();
    }

    std::optional<TCenaRegistrada> cena_;
    TLeituraDaConfiguracao leitura_;
    std::vector<TBuscaNaPartida> buscas_;
    std::string erro_;
    TVariantePlanejador variante_;
    bool emCurso_ = false;
    int64_t execucoes_ = 0;
    int32_t ciclo_ = 1;
    // Entries before this one are final; the one at it (if any) waits for its step.
    size_t completas_ = 0;
    // Entries before this one have let their detail go.
    size_t descartadas_ = 0;
    int64_t escolhasDetalhadas_ = 0;
};

// A match or a field update in the record, from its start to its end whichever way
// it ends; nothing without a record.
class TGravacao {
public:
    explicit TGravacao(TRegistroPartida* registro, const TVariantePlanejador& variante = {}) : registro_(registro) {
        if (registro_) registro_->Comeca(variante);
    }
    ~TGravacao() {
        if (registro_) registro_->Termina();
    }
    TGravacao(const TGravacao&) = delete;
    TGravacao& operator=(const TGravacao&) = delete;

private:
    TRegistroPartida* registro_;
};

}  // namespace tardomil
