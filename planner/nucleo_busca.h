// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "planner/gravador_busca.h"
#include "planner/indice_estados.h"
#include "planner/lista_abertos.h"
#include "planner/lista_livro.h"
#include "planner/medida_heuristica.h"
#include "planner/noh.h"
#include "planner/registro_busca.h"
#include "planner/regras_movimento.h"
#include "planner/reserva_nos.h"
#include "planner/variante.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// The machinery behind TBuscaA: the open list and its sort, the index of the states
// held, the nodes' memory and the rules of movement. Only the planner sees it.
class TNucleoBusca {
public:
    // Runs one search and returns the node on the goal cell, or nullptr.
    TNOH* Busca(TArquivoDados& dados, int32_t limite, const TVariantePlanejador& variante,
                const std::function<void(const TNOH&)>& aoEscolher, TRegistroBusca* registro);

    std::span<TNOH* const> Abertos() const {
        return desempate_ == TipoDesempate::Livro ? livro_.Nos() : abertos_.Nos();
    }
    std::span<TNOH* const> Fechados() const { return fechados_; }

private:
    // Each variant is its own instantiation, chosen once per search, so that the
    // program's own search does not test at every successor which variant runs.
    template <TipoHeuristica Heuristica>
    TNOH* BuscaComHeuristica(int32_t limite, const TVariantePlanejador& variante,
                             const std::function<void(const TNOH&)>& aoEscolher);
    template <TipoHeuristica Heuristica, TipoPlanejador Planejador, TipoDesempate Desempate>
    TNOH* BuscaCom(int32_t limite, const std::function<void(const TNOH&)>& aoEscolher);
    template <TipoHeuristica Heuristica, TipoDesempate Desempate>
    void Inicializa(TEstado& celula);
    template <TipoDesempate Desempate>
    TNOH* Escolhe();
    template <TipoHeuristica Heuristica, TipoPlanejador Planejador, TipoDesempate Desempate>
    TNOH* Expande(TNOH& noh);
    template <TipoHeuristica Heuristica>
    TNOH* NovoFilho(TNOH& pai, const TEstado& celula);
    template <TipoDesempate Desempate>
    void AdicionaAberto(TNOH* noh, int32_t tempo);
    bool EhObjetivo(const TEstado& celula) const;

    template <TipoHeuristica Heuristica>
    bool NaPosicaoDeChute(const TNOH& noh) const;
    // The open list that orders equal F as Desempate says.
    template <TipoDesempate Desempate>
    auto& Lista() {
        if constexpr (Desempate == TipoDesempate::Livro)
            return livro_;
        else
            return abertos_;
    }
    // The time index that tells two states of one cell apart: none without time.
    template <TipoPlanejador Planejador>
    static int32_t TempoDoEstado(int32_t g) {
        return Planejador == TipoPlanejador::Tempo ? g : 0;
    }

    TArquivoDados* Dados = nullptr;
    // Refilled by each search in the memory of the one before.
    TMedidaHeuristica medida_;
    TRegrasMovimento regras_;
    std::optional<TGravadorBusca> gravador_;

    TListaAbertos abertos_;
    TListaLivro livro_;
    TipoDesempate desempate_ = TipoDesempate::Programa;  // the last search's
    std::vector<TNOH*> fechados_;
    TIndiceEstados indice_;
    TReservaNos reserva_;
};

}  // namespace tardomil
