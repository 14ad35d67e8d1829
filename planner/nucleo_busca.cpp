// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/nucleo_busca.h"

#include <array>
#include <tuple>

namespace tardomil {

TNOH* TNucleoBusca::Busca(TArquivoDados& dados, int32_t limite, const TVariantePlanejador& variante,
                          const std::function<void(const TNOH&)>& aoEscolher, TRegistroBusca* registro) {
    Dados = &dados;
    medida_.Prepara(dados, variante);
    regras_.Prepara(dados, variante.Planejador == TipoPlanejador::SemTempo);
    desempate_ = variante.Desempate;
    if (registro != nullptr) gravador_.emplace(*registro);
    TNOH* final = nullptr;
    using enum TipoHeuristica;
    switch (variante.Heuristica) {
        case Manhattan: final = BuscaComHeuristica<Manhattan>(limite, variante, aoEscolher); break;
        case Chebyshev: final = BuscaComHeuristica<Chebyshev>(limite, variante, aoEscolher); break;
        case Zero: final = BuscaComHeuristica<Zero>(limite, variante, aoEscolher); break;
        case Expressao: final = BuscaComHeuristica<Expressao>(limite, variante, aoEscolher); break;
    }
    if (gravador_) {
        const bool vazia = desempate_ == TipoDesempate::Livro ? livro_.Vazia() : abertos_.Vazia();
        gravador_->Termina(final != nullptr ? FimDaBusca::Rota
                           : vazia          ? FimDaBusca::Esgotada
                                            : FimDaBusca::Limite,
                           final);
        gravador_.reset();
    }
    Dados = nullptr;
    return final;
}

template <TipoHeuristica Heuristica>
TNOH* TNucleoBusca::BuscaComHeuristica(int32_t limite, const TVariantePlanejador& variante,
                                       const std::function<void(const TNOH&)>& aoEscolher) {
    using enum TipoPlanejador;
    using enum TipoDesempate;
    const bool semTempo = variante.Planejador == SemTempo;
    if (variante.Desempate == Livro)
        return semTempo ? BuscaCom<Heuristica, SemTempo, Livro>(limite, aoEscolher)
                        : BuscaCom<Heuristica, Tempo, Livro>(limite, aoEscolher);
    return semTempo ? BuscaCom<Heuristica, SemTempo, Programa>(limite, aoEscolher)
                    : BuscaCom<Heuristica, Tempo, Programa>(limite, aoEscolher);
}

template <TipoHeuristica Heuristica, TipoPlanejador Planejador, TipoDesempate Desempate>
TNOH* TNucleoBusca::BuscaCom(int32_t limite, const std::function<void(const TNOH&)>& aoEscolher) {
    TNOH* final = nullptr;
    Inicializa<Heuristica, Desempate>(Dados->Robo);
    auto& abertos = Lista<Desempate>();
    while (final == nullptr && !abertos.Vazia() && static_cast<int64_t>(fechados_.size()) < limite) {
        TNOH* n = Escolhe<Desempate>();
        if (aoEscolher) aoEscolher(*n);
        if (EhObjetivo(*n->Estado)) {
            final = n;
        } else {
            final = Expande<Heuristica, Planejador, Desempate>(*n);
        }
        if (gravador_) gravador_->AbertosAposEscolha(abertos.Tamanho());
    }
    return final;
}

// The program's H is 0 exactly on a kick position; the others are not, so the kick
// positions' own distance decides for them.
template <TipoHeuristica Heuristica>
bool TNucleoBusca::NaPosicaoDeChute(const TNOH& noh) const {
    if constexpr (Heuristica == TipoHeuristica::Manhattan) return noh.H == 0;
    return medida_.PosicaoDeChute(*noh.Estado);
}

template <TipoHeuristica Heuristica, TipoDesempate Desempate>
void TNucleoBusca::Inicializa(TEstado& celula) {
    reserva_.Esvazia();
    indice_.Esvazia();
    abertos_.Esvazia();
    livro_.Esvazia();
    fechados_.clear();
    TNOH* inicio = reserva_.Novo();
    inicio->Estado = &celula;
    inicio->H = medida_.Mede<Heuristica>(celula, 0);
    inicio->G = 0;
    inicio->CalculaF();
    AdicionaAberto<Desempate>(inicio, 0);
}

// Sorts the open list (the program's; the textbook's is always in order) and moves
// its head to the closed list.
template <TipoDesempate Desempate>
TNOH* TNucleoBusca::Escolhe() {
    auto& abertos = Lista<Desempate>();
    if constexpr (Desempate == TipoDesempate::Programa) abertos.Ordena();
    if (gravador_) gravador_->Escolhe(abertos.Frente(TRegistroBusca::EntradasDaFrente));
    TNOH* n = abertos.RetiraPrimeiro();
    fechados_.push_back(n);
    return n;
}

// Puts in noh's Filhos, in the order of the rules, a node for each move they allow:
// the node already held for the same state, or a new one, which joins the open list.
// A repeated successor would be made only to be destroyed (referencia/'s search
// does so), so it is looked up before a node is made for it. A successor on the goal
// cell is kept without a lookup and the pass still covers the ones after it. Returns
// that successor, if any.
// G never exceeds the picks made so far, an int32, so the time index fits.
template <TipoHeuristica Heuristica, TipoPlanejador Planejador, TipoDesempate Desempate>
TNOH* TNucleoBusca::Expande(TNOH& noh) {
    const auto t = static_cast<int32_t>(noh.G);
    const int32_t tempo = TempoDoEstado<Planejador>(t + 1);
    const TCandidatos candidatos = regras_.Sucessores(*noh.Estado, t, NaPosicaoDeChute<Heuristica>(noh));
    if (gravador_) gravador_->Expande(*noh.Estado, candidatos);
    const auto quantos = static_cast<size_t>(candidatos.Quantos);
    indice_.Reserva(quantos);
    std::array<size_t, std::tuple_size_v<decltype(candidatos.Celulas)>> lugares{};
    for (size_t k = 0; k < quantos; ++k) lugares[k] = indice_.Antecipa(candidatos.Celulas[k], tempo);
    noh.Filhos = reserva_.Filhos(quantos);
    TNOH* final = nullptr;
    for (size_t k = 0; k < quantos; ++k) {
        const TEstado& celula = candidatos.Celulas[k];
        if (EhObjetivo(celula)) {
            final = NovoFilho<Heuristica>(noh, celula);
            noh.Filhos[k] = final;
            AdicionaAberto<Desempate>(final, tempo);
            if (gravador_) gravador_->Assenta(k, DestinoCandidato::Objetivo);
            continue;
        }
        uint32_t& mantido = indice_.Lugar(celula, tempo, lugares[k]);
        if (mantido != 0) {
            noh.Filhos[k] = reserva_.No(mantido);
            if (gravador_) gravador_->Assenta(k, DestinoCandidato::Repetido);
        } else {
            TNOH* filho = NovoFilho<Heuristica>(noh, celula);
            mantido = reserva_.Ultimo();
            noh.Filhos[k] = filho;
            Lista<Desempate>().Adiciona(filho);
        }
    }
    return final;
}

template <TipoHeuristica Heuristica>
TNOH* TNucleoBusca::NovoFilho(TNOH& pai, const TEstado& celula) {
    TNOH* filho = reserva_.Novo();
    filho->CelulaPropria = celula;
    filho->Estado = &filho->CelulaPropria;
    filho->G = pai.G + 1;
    filho->H = medida_.Mede<Heuristica>(celula, static_cast<int32_t>(filho->G));
    filho->CalculaF();
    filho->Pai = &pai;
    return filho;
}

// noh is the newest node; tempo is its state's time index.
template <TipoDesempate Desempate>
void TNucleoBusca::AdicionaAberto(TNOH* noh, int32_t tempo) {
    Lista<Desempate>().Adiciona(noh);
    indice_.Insere(*noh->Estado, tempo, reserva_.Ultimo());
}

bool TNucleoBusca::EhObjetivo(const TEstado& celula) const {
    return celula.X == Dados->Objetivo.X && celula.Y == Dados->Objetivo.Y;
}

}  // namespace tardomil
