// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/vista_no_inspetor.h"

namespace tardomil {

// Moves the inspector to a view, the search first. Pick and layer are set only for a real search,
// as -1 means the loaded scene; the route and the pointed cell are handled either way.
void AplicaVista(TModeloInspetor& modelo, const TVistaDaQuestao& vista) {
    modelo.EscolheBusca(vista.Busca);
    if (vista.Busca >= 0) {
        modelo.EscolhePasso(vista.Escolha);
        modelo.EscolheTempo(vista.Tempo);
    }
    modelo.MostraRotaFinal(vista.MostraRota);
    modelo.EsqueceApontada();
}

}  // namespace tardomil
