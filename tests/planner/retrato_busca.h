// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a search leaves behind, read the same way off the program's planner and off
// the literal one, so that tests can compare the two, or two variants, whole.
#include <functional>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "planner/busca_a.h"
#include "planner/registro_busca.h"
#include "world/aritmetica32.h"
#include "world/arquivo_dados.h"

namespace tardomil::retrato {

// A node as both planners can show it: its state (cell and G), F, and its parent's
// state. A search never holds two nodes of one state, so this names one node.
struct NohVisto {
    int32_t X, Y;
    double G, F;
    bool TemPai;
    int32_t PaiX, PaiY;
    double PaiG;

    bool operator==(const NohVisto&) const = default;
};

inline void PrintTo(const NohVisto& n, std::ostream* os) {
    *os << '(' << n.X << ',' << n.Y << ")@" << n.G << " F=" << n.F;
    if (n.TemPai) *os << " pai (" << n.PaiX << ',' << n.PaiY << ")@" << n.PaiG;
}

template <typename No>
NohVisto Ve(const No& noh) {
    NohVisto visto{noh.Estado->X, noh.Estado->Y, noh.G, noh.F, noh.Pai != nullptr, 0, 0, 0};
    if (noh.Pai != nullptr) {
        visto.PaiX = noh.Pai->Estado->X;
        visto.PaiY = noh.Pai->Estado->Y;
        visto.PaiG = noh.Pai->G;
    }
    return visto;
}

// All that a search leaves behind, in terms both planners share.
struct Retrato {
    bool achou = false;
    std::vector<NohVisto> escolhas;               // each node as it was picked
    std::vector<std::vector<NohVisto>> fechados;  // each taken node, then its settled successors
    std::vector<NohVisto> abertos;                // in the open list's order
    std::vector<NohVisto> rota;

    bool operator==(const Retrato&) const = default;
};

inline void PrintTo(const Retrato& r, std::ostream* os) {
    *os << (r.achou ? "achou" : "não achou") << " em " << r.escolhas.size() << " escolhas";
}

template <typename Busca>
Retrato Retrata(Busca& busca, TArquivoDados& dados) {
    Retrato r;
    busca.AoEscolher = [&r](const auto& noh) { r.escolhas.push_back(Ve(noh)); };
    r.achou = busca.Busca(dados);
    for (const auto& noh : busca.Fechados) {
        std::vector<NohVisto>& linha = r.fechados.emplace_back(1, Ve(*noh));
        for (const auto* filho : noh->Filhos) linha.push_back(Ve(*filho));
    }
    for (const auto& noh : busca.Abertos) r.abertos.push_back(Ve(*noh));
    for (const auto* noh = busca.NohFinal; noh != nullptr; noh = noh->Pai) r.rota.push_back(Ve(*noh));
    return r;
}

// The production planner exposes its lists through accessors; this adapter gives it
// the reference's shape for Retrata.
struct Producao {
    TBuscaA busca;
    std::span<TNOH* const> Fechados;
    std::span<TNOH* const> Abertos;
    TNOH* NohFinal = nullptr;
    std::function<void(const TNOH&)> AoEscolher;
    TRegistroBusca registro;

    explicit Producao(bool gravando, TVariantePlanejador variante = {}) {
        busca.Registro = gravando ? &registro : nullptr;
        busca.Variante = std::move(variante);
    }

    bool Busca(TArquivoDados& dados) {
        busca.AoEscolher = AoEscolher;
        const bool achou = busca.Busca(dados);
        Fechados = busca.Fechados();
        Abertos = busca.Abertos();
        NohFinal = busca.NohFinal;
        return achou;
    }
};

// One cycle of a match as far as the planner sees it: the robot takes the first step
// of its route, the opponents step at their velocity, the kick positions are added again.
template <typename No>
void AvancaCiclo(TArquivoDados& dados, const No* final) {
    if (final != nullptr && final->Pai != nullptr) {
        while (final->Pai->Pai != nullptr) final = final->Pai;
        dados.Robo = *final->Estado;
    }
    for (int32_t i = 0; i < dados.Adversarios.Count(); ++i) {
        TAdversario& a = dados.Adversarios.Items(i);
        a.X = Soma32(a.X, a.Dx);
        a.Y = Soma32(a.Y, a.Dy);
    }
    dados.GeraAlvos();
}

}  // namespace tardomil::retrato
