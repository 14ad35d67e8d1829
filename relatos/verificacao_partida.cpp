// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/verificacao_partida.h"

#include <string>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/verificacao_busca.h"

namespace tardomil {

// Reports on the heuristic over one match: an opening line when constructed, a block for each
// search and a closing verdict. Acompanha hooks into the record, whose callback hands each
// completed search to Verifica, which prints the findings and keeps two counts. Termina words its
// verdict from those counts, so it belongs after the last search. The stream is held by reference
// and must outlive the object.
TVerificacaoDaPartida::TVerificacaoDaPartida(std::ostream& saida, uint32_t relogioInicial,
                                             const TVariantePlanejador& variante)
    : saida_(saida) {
    saida_ << Formata(Tr("Verificação da heurística em cada busca da partida (relógio começando em %1 ms; planejador "
                         "%2)."),
                      relogioInicial, NomeDaVariante(variante))
           << '\n';
}

void TVerificacaoDaPartida::Acompanha(TRegistroPartida& registro) {
    registro.EscolhasGuardadas = 0;
    // Both this object and the record are captured by address and must outlive the callback. The
    // variant is read when a search completes, not when the callback is set.
    registro.AoCompletar = [this, &registro](const TBuscaNaPartida& busca) { Verifica(busca, registro.Variante()); };
}

void TVerificacaoDaPartida::Verifica(const TBuscaNaPartida& busca, const TVariantePlanejador& variante) {
    const TVerificacaoDaBusca verificada = VerificaBusca(busca, variante);
    ++buscas_;
    if (verificada.TemAchados()) ++comAchados_;
    saida_ << Formata(busca.Voo ? Tr("Busca %1 (ciclo %2, voo):") : Tr("Busca %1 (ciclo %2):"), buscas_, busca.Ciclo)
           << '\n';
    for (const std::string& achado : verificada.Achados) saida_ << "  " << achado << '\n';
    saida_ << "  " << verificada.Resumo << '\n';
}

void TVerificacaoDaPartida::Termina() {
    if (buscas_ == 0)
        saida_ << Tr("A partida não fez nenhuma busca.");
    else if (buscas_ == 1)
        saida_ << (comAchados_ > 0 ? Tr("Achados na única busca da partida.") : Tr("Sem achados na única busca da partida."));
    else if (comAchados_ > 0)
        saida_ << Formata(Tr("Achados em %1 das %2 buscas da partida."), comAchados_, buscas_);
    else
        saida_ << Formata(Tr("Sem achados nas %1 buscas da partida."), buscas_);
    saida_ << '\n';
    saida_.flush();
}

}  // namespace tardomil
