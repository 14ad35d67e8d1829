// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/vista_questao.h"

namespace tardomil {

std::string_view LegendaDaMarca(TipoMarca tipo) {
    switch (tipo) {
        case TipoMarca::Pergunta: return "o nó ou o movimento da pergunta";
        case TipoMarca::Resposta: return "a sua resposta";
        case TipoMarca::Escolha: return "o nó que a busca escolhe";
        case TipoMarca::MenorF: return "nó aberto de F mínimo";
        case TipoMarca::Adversario: return "adversário que recusa o movimento";
        case TipoMarca::PosicaoChute: return "posição de chute";
        case TipoMarca::Caminho: return "caminho desde o início, pelos pais";
        case TipoMarca::Rota: break;
    }
    return "rota";
}

}  // namespace tardomil
