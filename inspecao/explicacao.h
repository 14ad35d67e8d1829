// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "simulation/registro_partida.h"
#include "world/leitor_configuracao.h"

namespace tardomil {

bool EhMantido(DestinoCandidato destino);
// The three rules that refuse a move; a repeat is not a refusal.
bool EhRecusa(DestinoCandidato destino);

// How often the moves onto one cell were refused for one reason.
struct TRecusaContada {
    TEstado Celula;
    DestinoCandidato Destino = DestinoCandidato::RecusaChegada;
    int32_t Vezes = 0;
};

// Every refusal of the search, by cell and reason: the most frequent first, ties in
// the order they first happened.
std::vector<TRecusaContada> ContaRecusas(const TRegistroBusca& busca);

// One sentence on how the search ended: the route's length, or why there was none,
// from the kick positions it never reached, its refusals, and the bound against the
// open list running empty.
std::string ExplicaBusca(const TBuscaNaPartida& entrada);

// "Rota de 8 passos em 17 escolhas, com 1 passo de espera."
std::string FraseDaRota(const std::vector<TEstado>& rota, int32_t escolhas);

// Why a load read nothing past the first line, which must hold the opponents' count
// alone; empty when it read on.
std::string ExplicaLeitura(const TLeituraDaConfiguracao& leitura);

// The error box that ended the match after its latest search, in one sentence.
std::string ExplicaErroDaPartida(const std::string& textoDaCaixa);

}  // namespace tardomil
