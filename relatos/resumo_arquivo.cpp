// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/resumo_arquivo.h"

namespace tardomil {

void TResumoArquivo::Anota(const TMedidaPartida& medida) {
    ++Desfechos[medida.Fim];
    CiclosPorPartida.Anota(medida.Ciclos);
    for (int32_t escolhas : medida.EscolhasPorBusca) EscolhasPorBusca.Anota(escolhas);
    BuscasNoLimite += medida.BuscasNoLimite;
    for (int32_t passos : medida.PassosPorRota) PassosPorRota.Anota(passos);
    Colisoes += medida.Colisoes;
}

int64_t TResumoArquivo::Quantas(ResultadoPartida fim) const {
    const auto achado = Desfechos.find(fim);
    return achado == Desfechos.end() ? 0 : achado->second;
}

}  // namespace tardomil
