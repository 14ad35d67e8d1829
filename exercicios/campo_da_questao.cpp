// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/campo_da_questao.h"

namespace tardomil {

TVistaCelula CelulaNaQuestao(const TVistaCelula& celula, const TVistaDaQuestao& vista) {
    TVistaCelula visivel = celula;
    if (!vista.MostraValores) {
        visivel.Noh = EstadoDoNoh::Nenhum;
        visivel.F = 0;
    }
    if (!vista.MostraCandidatos) visivel.Candidato = false;
    return visivel;
}

bool DescreveCelulasNaQuestao(const TVistaDaQuestao& vista) { return vista.MostraValores && vista.MostraCandidatos; }

std::vector<TMarcaCampo> MarcasNaCamada(const TVistaDaQuestao& vista, int32_t tempo) {
    std::vector<TMarcaCampo> marcas;
    for (const TMarcaCampo& marca : vista.Marcas)
        if (marca.Tempo < 0 || marca.Tempo == tempo) marcas.push_back(marca);
    return marcas;
}

TCorRgb CorDaMarca(TipoMarca tipo) {
    switch (tipo) {
        case TipoMarca::Pergunta: return {0, 0, 0};
        case TipoMarca::Resposta: return {255, 120, 0};
        case TipoMarca::Escolha: return {255, 255, 255};
        case TipoMarca::MenorF: return {150, 0, 255};
        case TipoMarca::Adversario: return {220, 0, 0};
        case TipoMarca::PosicaoChute: return {255, 255, 0};
        case TipoMarca::Caminho: return {0, 60, 200};
        case TipoMarca::Rota: break;
    }
    return {0, 255, 0};
}

}  // namespace tardomil
