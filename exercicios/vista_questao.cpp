// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/vista_questao.h"

#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

// Gives each kind of mark its legend, looked up in the current language at each call. Rota leaves
// the switch by its break, so the last return serves it and also gives a value outside the enum
// some text.
std::string_view LegendaDaMarca(TipoMarca tipo) {
    switch (tipo) {
        case TipoMarca::Pergunta: return Tr("o nó ou o movimento da pergunta");
        case TipoMarca::Resposta: return Tr("a sua resposta");
        case TipoMarca::Escolha: return Tr("o nó que a busca escolhe");
        case TipoMarca::MenorF: return Tr("nó aberto de F mínimo");
        case TipoMarca::Adversario: return Tr("adversário que recusa o movimento");
        case TipoMarca::PosicaoChute: return Tr("posição de chute");
        case TipoMarca::Caminho: return Tr("caminho desde o início, pelos pais");
        case TipoMarca::Rota: break;
    }
    return Tr("rota");
}

}  // namespace tardomil
