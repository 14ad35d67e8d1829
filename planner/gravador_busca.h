// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "planner/noh.h"
#include "planner/registro_busca.h"
#include "planner/regras_movimento.h"

namespace tardomil {

// Writes one search into a TRegistroBusca as the search goes: the planner tells it
// each pick, each expansion and what became of each successor.
class TGravadorBusca {
public:
    // Empties the record for a new search.
    explicit TGravadorBusca(TRegistroBusca& registro);

    // The open list just sorted, before its head is taken: that head is the pick.
    void Escolhe(std::span<TNOH* const> abertosOrdenados);
    // The nine moves from the pick's cell; the allowed ones count as new nodes until
    // Assenta says otherwise.
    void Expande(const TEstado& origem, const TCandidatos& candidatos);
    // What became of the pick's successor at this position of its Filhos.
    void Assenta(size_t filho, DestinoCandidato destino);
    void AbertosAposEscolha(size_t tamanho);
    void Termina(FimDaBusca fim, const TNOH* final);

private:
    static TNohRegistrado Registra(const TNOH& noh);

    TRegistroBusca& registro_;
    std::unordered_map<const TNOH*, int32_t> escolhaDoNoh_;
    // Position among the nine candidates of each successor of the last expansion.
    std::array<uint8_t, 9> candidatoDoFilho_{};
};

}  // namespace tardomil
