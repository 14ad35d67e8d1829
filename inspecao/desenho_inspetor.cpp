// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/desenho_inspetor.h"

#include "inspecao/explicacao.h"

namespace tardomil {

std::string_view MarcaDoDestino(DestinoCandidato destino) {
    switch (destino) {
        case DestinoCandidato::Novo:
        case DestinoCandidato::Objetivo: return "✓";
        case DestinoCandidato::Repetido: return "=";
        case DestinoCandidato::RecusaBola: return "B";
        case DestinoCandidato::RecusaChegada: return "A";
        case DestinoCandidato::RecusaCruzamento: break;
    }
    return "C";
}

TCorRgb CorDoDestino(DestinoCandidato destino) {
    if (EhMantido(destino)) return CoresDoInspetor::Mantido;
    return destino == DestinoCandidato::Repetido ? CoresDoInspetor::Repetido : CoresDoInspetor::Recusado;
}

}  // namespace tardomil
