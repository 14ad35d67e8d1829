// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/desenho_celula.h"

#include <algorithm>

#include "inspecao/explicacao.h"

namespace tardomil {

TColor CorDoChao(bool gol, bool foraDoCampo) {
    if (foraDoCampo) return CorDoInspetor::Margem;
    return gol ? clBlack : clGreen;
}

TColor CorDoNoh(EstadoDoNoh noh) {
    return noh == EstadoDoNoh::Fechado ? CorDoInspetor::Fechado : CorDoInspetor::Aberto;
}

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

TColor CorDoDestino(DestinoCandidato destino) {
    if (EhMantido(destino)) return CorDoInspetor::Mantido;
    return destino == DestinoCandidato::Repetido ? CorDoInspetor::Repetido : CorDoInspetor::Recusado;
}

double PixelsDosNumeros(double lado) { return std::max(11.0, lado * 0.34); }

std::string NumeroDaCelula(const TVistaCelula& vista, bool calor, double lado) {
    const bool cabe = lado >= LadoDosNumeros;
    if (calor) return cabe && vista.Calor > 0 ? std::to_string(vista.Calor) : "";
    if (vista.Noh == EstadoDoNoh::Nenhum || !(cabe || vista.EscolhaAtual)) return "";
    return std::to_string(vista.F);
}

std::string TextoDasEsperas(const TVistaCelula& vista, double lado) {
    if (vista.Esperas <= 0) return "";
    std::string texto = lado >= LadoDosNumeros ? "×" : "";
    texto += std::to_string(vista.Esperas);
    return texto;
}

}  // namespace tardomil
