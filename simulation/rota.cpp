#include "simulation/rota.h"

namespace tardomil {

TipoDeRota TipoDaRota(const TBuscaA& busca) {
    const TNOH* final = busca.NohFinal;
    if (!final || !final->Pai) return TipoDeRota::SemPasso;
    return final->Pai->Pai ? TipoDeRota::VariosPassos : TipoDeRota::UmPasso;
}

TNOH& NohInicial(TNOH& noh) {
    TNOH* inicial = &noh;
    while (inicial->Pai) inicial = inicial->Pai;
    return *inicial;
}

TNOH* AvancaRobo(const TBuscaA& busca, TArquivoDados& dados) {
    if (TipoDaRota(busca) == TipoDeRota::SemPasso) return nullptr;
    TNOH* passo = NohInicial(*busca.NohFinal).Proximo;
    dados.Robo.X = passo->Estado->X;
    dados.Robo.Y = passo->Estado->Y;
    return passo;
}

}  // namespace tardomil
