// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/registro_busca.h"

namespace tardomil {

// Each text is a string literal, so the returned view stays valid for the whole run and callers
// need not copy it.
std::string_view TextoDoDestino(DestinoCandidato destino) {
    switch (destino) {
        case DestinoCandidato::Novo: return "novo nó";
        case DestinoCandidato::Objetivo: return "célula objetivo";
        case DestinoCandidato::Repetido: return "estado (célula, G) já mantido";
        case DestinoCandidato::RecusaBola: return "bola só a partir de uma posição de chute";
        case DestinoCandidato::RecusaChegada: return "adversário previsto nesta célula neste tempo";
        case DestinoCandidato::RecusaCruzamento: return "cruzaria com um adversário";
    }
    // Reached only by a value that matches no case above; the caller then gets an empty view.
    return {};
}

}  // namespace tardomil
