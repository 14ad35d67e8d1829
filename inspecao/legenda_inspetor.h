// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "inspecao/vista_celula.h"
#include "janela/cores.h"

namespace tardomil {

// How an entry of the legend shows its mark.
enum class AmostraDaLegenda : uint8_t {
    Celula,   // a cell of the inspector's field with Vista on it
    Caminho,  // the dashed line of the path to the pick
    Rota,     // the final route's line
    Calor,    // the heat scale, pale to dark
    Cor,      // a plain square of one of the main field's colours
};

struct TEntradaDaLegenda {
    AmostraDaLegenda Amostra = AmostraDaLegenda::Celula;
    TVistaCelula Vista;
    bool ForaDoCampo = false;
    TColor Cor = clGreen;
    std::string Texto;
};

struct TGrupoDaLegenda {
    std::string Titulo;
    std::vector<TEntradaDaLegenda> Entradas;
};

// The inspector's legend, the same in every front end: what a node, G, H and F are,
// then each mark of the inspector's field, then the colours of the main field that its
// marks do not already show (trails and the planned route included); in the current
// language.
struct TLegendaDoInspetor {
    std::string Explicacao;
    std::vector<TGrupoDaLegenda> Grupos;
};
TLegendaDoInspetor LegendaDoInspetor();

}  // namespace tardomil
