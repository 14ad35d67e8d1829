// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/medida_heuristica.h"

namespace tardomil {

// Gives a cell its H under the heuristic chosen here, so this must run before any measure. The
// goal cells are loaded just for the two heuristics that read them; under the others destinos_ may
// hold an earlier scene's.
void TMedidaHeuristica::Prepara(const TArquivoDados& dados, const TVariantePlanejador& variante) {
    tipo_ = variante.Heuristica;
    expressao_ = variante.Expressao;
    alvos_.Prepara(dados.Alvos);
    if (tipo_ == TipoHeuristica::Chebyshev || tipo_ == TipoHeuristica::Expressao) destinos_.PreparaDestinos(dados);
}

double TMedidaHeuristica::Mede(const TEstado& celula, int32_t t) const {
    switch (tipo_) {
        case TipoHeuristica::Manhattan: return Mede<TipoHeuristica::Manhattan>(celula, t);
        case TipoHeuristica::Chebyshev: return Mede<TipoHeuristica::Chebyshev>(celula, t);
        case TipoHeuristica::Zero: return Mede<TipoHeuristica::Zero>(celula, t);
        case TipoHeuristica::Expressao: return Mede<TipoHeuristica::Expressao>(celula, t);
    }
    return 0;
}

TOrigemDoH TMedidaHeuristica::Origem(const TEstado& celula, int32_t t) const {
    TOrigemDoH origem;
    bool primeiro = true;
    for (const TEstado& destino : destinos_.Celulas()) {
        const double valor = expressao_->Avalia(ValoresHeuristica(celula, t, destino));
        const double h = HDoValor(valor);
        // The first cell replaces the default 10000 even when its H is larger. After that only a
        // smaller H wins, so values 4, 3, 3 keep the second cell.
        if (primeiro || h < origem.H) origem = {h, valor, destino};
        primeiro = false;
    }
    return origem;
}

}  // namespace tardomil
