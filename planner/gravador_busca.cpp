// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/gravador_busca.h"

#include <algorithm>

#include "world/aritmetica32.h"

namespace tardomil {

// Builds a search's record from calls made while it runs. Each pick starts with Escolhe, which
// appends an entry; Expande, Assenta and AbertosAposEscolha then write to that last entry, Assenta
// needing the numbering that Expande left. Termina sets the final outcome and the route.
TGravadorBusca::TGravadorBusca(TRegistroBusca& registro) : registro_(registro) {
    registro_.Escolhas.clear();
    registro_.Fim = FimDaBusca::Esgotada;
    registro_.Rota.clear();
}

TNohRegistrado TGravadorBusca::Registra(const TNOH& noh) {
    return {*noh.Estado, static_cast<int64_t>(noh.G), noh.H, noh.F};
}

void TGravadorBusca::Escolhe(std::span<TNOH* const> abertosOrdenados) {
    const TNOH& noh = *abertosOrdenados.front();
    TEscolhaRegistrada& escolha = registro_.Escolhas.emplace_back();
    escolha.Noh = Registra(noh);
    // at throws unless the parent was itself recorded as a pick, so nodes must keep their
    // addresses during the search.
    if (noh.Pai != nullptr) escolha.Pai = escolhaDoNoh_.at(noh.Pai);
    const size_t frente = std::min(abertosOrdenados.size(), size_t{TRegistroBusca::EntradasDaFrente});
    escolha.FrenteDosAbertos.reserve(frente);
    for (const TNOH* aberto : abertosOrdenados.first(frente)) escolha.FrenteDosAbertos.push_back(Registra(*aberto));
    escolhaDoNoh_[&noh] = static_cast<int32_t>(registro_.Escolhas.size() - 1);
}

void TGravadorBusca::Expande(const TEstado& origem, const TCandidatos& candidatos) {
    std::vector<TCandidatoRegistrado>& registrados = registro_.Escolhas.back().Candidatos;
    registrados.reserve(9);
    size_t filho = 0;
    for (int32_t i = -1; i <= 1; ++i) {
        for (int32_t j = -1; j <= 1; ++j) {
            // The size before the push is the move's index: (-1, -1) is 0, (0, 0) is 4, (1, 1) is
            // 8. If just 2 and 5 are Novo, successors 0 and 1 map to 2 and 5.
            const DestinoCandidato destino = candidatos.Destinos[registrados.size()];
            if (destino == DestinoCandidato::Novo)
                candidatoDoFilho_[filho++] = static_cast<uint8_t>(registrados.size());
            registrados.push_back({{Soma32(origem.X, i), Soma32(origem.Y, j)}, destino});
        }
    }
}

void TGravadorBusca::Assenta(size_t filho, DestinoCandidato destino) {
    registro_.Escolhas.back().Candidatos[candidatoDoFilho_[filho]].Destino = destino;
}

void TGravadorBusca::AbertosAposEscolha(size_t tamanho) {
    registro_.Escolhas.back().TamanhoAbertos = static_cast<int32_t>(tamanho);
}

void TGravadorBusca::Termina(FimDaBusca fim, const TNOH* final) {
    registro_.Fim = fim;
    // Follows Pai from the last node back to the start, hence the reversal; a null final leaves
    // the route empty.
    for (const TNOH* noh = final; noh != nullptr; noh = noh->Pai) registro_.Rota.push_back(*noh->Estado);
    std::reverse(registro_.Rota.begin(), registro_.Rota.end());
}

}  // namespace tardomil
