#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "planner/alvos_distintos.h"
#include "planner/gravador_busca.h"
#include "planner/indice_estados.h"
#include "planner/lista_abertos.h"
#include "planner/noh.h"
#include "planner/registro_busca.h"
#include "planner/regras_movimento.h"
#include "planner/reserva_nos.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// The machinery behind TBuscaA: the open list and its sort, the index of the states
// held, the nodes' memory and the rules of movement. Only the planner sees it.
class TNucleoBusca {
public:
    // Runs one search and returns the node on the goal cell, or nullptr.
    TNOH* Busca(TArquivoDados& dados, int32_t limite, const std::function<void(const TNOH&)>& aoEscolher,
                TRegistroBusca* registro);

    std::span<TNOH* const> Abertos() const { return abertos_.Nos(); }
    std::span<TNOH* const> Fechados() const { return fechados_; }

private:
    void Inicializa(TEstado& celula);
    TNOH* Escolhe();
    TNOH* Expande(TNOH& noh);
    TNOH* NovoFilho(TNOH& pai, const TEstado& celula);
    void AdicionaAberto(TNOH* noh);
    bool EhObjetivo(const TEstado& celula) const;

    TArquivoDados* Dados = nullptr;
    // Refilled by each search in the memory of the one before.
    TAlvosDistintos alvos_;
    TRegrasMovimento regras_;
    std::optional<TGravadorBusca> gravador_;

    TListaAbertos abertos_;
    std::vector<TNOH*> fechados_;
    TIndiceEstados indice_;
    TReservaNos reserva_;
};

}  // namespace tardomil
