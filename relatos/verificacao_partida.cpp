// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/verificacao_partida.h"

#include <string>

#include "inspecao/verificacao_busca.h"

namespace tardomil {

TVerificacaoDaPartida::TVerificacaoDaPartida(std::ostream& saida, uint32_t relogioInicial,
                                             const TVariantePlanejador& variante)
    : saida_(saida) {
    saida_ << "Verificação da heurística em cada busca da partida (relógio começando em " << relogioInicial
           << " ms; planejador " << NomeDaVariante(variante) << ").\n";
}

void TVerificacaoDaPartida::Acompanha(TRegistroPartida& registro) {
    registro.EscolhasGuardadas = 0;
    registro.AoCompletar = [this, &registro](const TBuscaNaPartida& busca) { Verifica(busca, registro.Variante()); };
}

void TVerificacaoDaPartida::Verifica(const TBuscaNaPartida& busca, const TVariantePlanejador& variante) {
    const TVerificacaoDaBusca verificada = VerificaBusca(busca, variante);
    ++buscas_;
    if (verificada.TemAchados()) ++comAchados_;
    saida_ << "Busca " << buscas_ << " (ciclo " << busca.Ciclo << (busca.Voo ? ", voo" : "") << "):\n";
    for (const std::string& achado : verificada.Achados) saida_ << "  " << achado << '\n';
    saida_ << "  " << verificada.Resumo << '\n';
}

void TVerificacaoDaPartida::Termina() {
    if (buscas_ == 0)
        saida_ << "A partida não fez nenhuma busca.\n";
    else if (buscas_ == 1)
        saida_ << (comAchados_ > 0 ? "Achados" : "Sem achados") << " na única busca da partida.\n";
    else if (comAchados_ > 0)
        saida_ << "Achados em " << comAchados_ << " das " << buscas_ << " buscas da partida.\n";
    else
        saida_ << "Sem achados nas " << buscas_ << " buscas da partida.\n";
    saida_.flush();
}

}  // namespace tardomil
