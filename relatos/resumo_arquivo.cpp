// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/resumo_arquivo.h"

namespace tardomil {

// Adds one match at a time to the running totals. It must be called once per match, because
// Partidas() counts the entries in CiclosPorPartida. Steps are noted for found routes alone, as
// the 0 of a search without one would pull that distribution down.
void TResumoArquivo::Anota(const TMedidaPartida& medida) {
    ++Desfechos[medida.Fim];
    CiclosPorPartida.Anota(medida.Ciclos);
    for (const TBuscaMedida& busca : medida.Buscas) {
        EscolhasPorBusca.Anota(busca.Escolhas);
        if (busca.Fim == FimDaBusca::Limite) ++BuscasNoLimite;
        if (busca.Fim == FimDaBusca::Rota) PassosPorRota.Anota(busca.Passos);
    }
    Colisoes += medida.Colisoes;
}

int64_t TResumoArquivo::Quantas(ResultadoPartida fim) const {
    // find leaves the map alone; operator[] would insert an outcome that never happened and cannot
    // be used in a const method.
    const auto achado = Desfechos.find(fim);
    return achado == Desfechos.end() ? 0 : achado->second;
}

}  // namespace tardomil
