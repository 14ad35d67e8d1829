// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/separacao_ataque.h"

namespace tardomil {

namespace {

// Redraws A until its next cell differs from B's. Each redraw re-seeds from the
// clock, which moves on at every read, so the draws change and the loop ends.
void SeparaPar(TJanela& janela, TGeradorAleatorio& gerador, TAdversario& a, const TAdversario& b) {
    while (!janela.FimDeJogo && a.CelulaApos(1) == b.CelulaApos(1)) {
        gerador.Semeia(janela.RelogioMs());
        a.Dy = SorteiaPasso(gerador, 2);
        gerador.Semeia(janela.RelogioMs());
        a.Dx = SorteiaPasso(gerador, 2);
    }
}

}  // namespace

TSeparacaoAtaque::TSeparacaoAtaque(TArquivoDados& dados) : dados_(dados) {
    for (int32_t i = 0; i < dados.NumAdversarios; ++i) {
        celulaDe_.push_back(CelulaSeguinte(i));
        Coloca(i);
    }
}

TSeparacaoAtaque::Celula TSeparacaoAtaque::CelulaSeguinte(int32_t indice) const {
    const TEstado seguinte = dados_.Adversarios.Items(indice).CelulaApos(1);
    return (uint64_t{static_cast<uint32_t>(seguinte.X)} << 32) | static_cast<uint32_t>(seguinte.Y);
}

void TSeparacaoAtaque::Coloca(int32_t indice) {
    std::set<int32_t>& grupo = porCelula_[celulaDe_[static_cast<size_t>(indice)]];
    grupo.insert(indice);
    if (grupo.size() > 1) emConflito_.insert(grupo.begin(), grupo.end());
}

void TSeparacaoAtaque::Retira(int32_t indice) {
    const auto celula = porCelula_.find(celulaDe_[static_cast<size_t>(indice)]);
    std::set<int32_t>& grupo = celula->second;
    grupo.erase(indice);
    emConflito_.erase(indice);
    if (grupo.size() == 1) emConflito_.erase(*grupo.begin());
    if (grupo.empty()) porCelula_.erase(celula);
}

void TSeparacaoAtaque::Atualiza(int32_t indice) {
    const Celula nova = CelulaSeguinte(indice);
    if (nova == celulaDe_[static_cast<size_t>(indice)]) return;
    Retira(indice);
    celulaDe_[static_cast<size_t>(indice)] = nova;
    Coloca(indice);
}

void TSeparacaoAtaque::SeparaPares(TJanela& janela, TGeradorAleatorio& gerador) {
    // An opponent with its next cell to itself has no pair to separate: skip to the
    // next one, in index order, that shares it. Redraws change only A, so the
    // opponents it meets later are looked up in the cell it has then.
    auto emConflito = emConflito_.begin();
    while (emConflito != emConflito_.end()) {
        const int32_t a = *emConflito;
        TAdversario& adversarioA = dados_.Adversarios.Items(a);
        int32_t primeiroB = 0;
        for (;;) {
            const std::set<int32_t>& grupo = porCelula_.at(celulaDe_[static_cast<size_t>(a)]);
            auto b = grupo.lower_bound(primeiroB);
            if (b != grupo.end() && *b == a) ++b;
            if (b == grupo.end()) break;
            const int32_t indiceB = *b;
            SeparaPar(janela, gerador, adversarioA, dados_.Adversarios.Items(indiceB));
            Atualiza(a);
            primeiroB = indiceB + 1;
        }
        emConflito = emConflito_.upper_bound(a);
    }
}

}  // namespace tardomil
