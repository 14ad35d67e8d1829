// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "planner/limite_busca.h"
#include "planner/registro_busca.h"
#include "planner/variante.h"
#include "simulation/registro_partida.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// A recorded scene as the planner reads it: robot, ball, opponents, kick positions,
// goal cell and goal, to search it again or to check a search of it.
TArquivoDados DadosDaCena(const TCenaRegistrada& cena);

// A recorded search made again on its scene, pick by pick. The planner is
// deterministic, so with the match's bound and planner it gives back the detail the
// record let go.
TRegistroBusca RepeteBusca(const TCenaRegistrada& cena, int32_t limite = LimiteBuscaPadrao,
                           TVariantePlanejador variante = {});

}  // namespace tardomil
