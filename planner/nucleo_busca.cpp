#include "planner/nucleo_busca.h"

#include <array>
#include <tuple>

namespace tardomil {

TNOH* TNucleoBusca::Busca(TArquivoDados& dados, int32_t limite, const std::function<void(const TNOH&)>& aoEscolher,
                          TRegistroBusca* registro) {
    TNOH* final = nullptr;
    Dados = &dados;
    alvos_.Prepara(dados.Alvos);
    regras_.Prepara(dados);
    if (registro != nullptr) gravador_.emplace(*registro);
    Inicializa(dados.Robo);
    while (final == nullptr && !abertos_.Vazia() && static_cast<int64_t>(fechados_.size()) < limite) {
        TNOH* n = Escolhe();
        if (aoEscolher) aoEscolher(*n);
        if (EhObjetivo(*n->Estado)) {
            final = n;
        } else {
            final = Expande(*n);
        }
        if (gravador_) gravador_->AbertosAposEscolha(abertos_.Tamanho());
    }
    if (gravador_) {
        gravador_->Termina(final != nullptr   ? FimDaBusca::Rota
                           : abertos_.Vazia() ? FimDaBusca::Esgotada
                                              : FimDaBusca::Limite,
                           final);
        gravador_.reset();
    }
    Dados = nullptr;
    return final;
}

void TNucleoBusca::Inicializa(TEstado& celula) {
    reserva_.Esvazia();
    indice_.Esvazia();
    abertos_.Esvazia();
    fechados_.clear();
    TNOH* inicio = reserva_.Novo();
    inicio->Estado = &celula;
    inicio->H = static_cast<double>(alvos_.Distancia(celula));
    inicio->G = 0;
    inicio->CalculaF();
    AdicionaAberto(inicio);
}

// Sorts the open list and moves its head to the closed list.
TNOH* TNucleoBusca::Escolhe() {
    abertos_.Ordena();
    if (gravador_) gravador_->Escolhe(abertos_.Nos());
    TNOH* n = abertos_.RetiraPrimeiro();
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
TNOH* TNucleoBusca::Expande(TNOH& noh) {
    const auto t = static_cast<int32_t>(noh.G);
    const TCandidatos candidatos = regras_.Sucessores(*noh.Estado, t, noh.H == 0);
    if (gravador_) gravador_->Expande(*noh.Estado, candidatos);
    const auto quantos = static_cast<size_t>(candidatos.Quantos);
    indice_.Reserva(quantos);
    std::array<size_t, std::tuple_size_v<decltype(candidatos.Celulas)>> lugares{};
    for (size_t k = 0; k < quantos; ++k) lugares[k] = indice_.Antecipa(candidatos.Celulas[k], t + 1);
    noh.Filhos = reserva_.Filhos(quantos);
    TNOH* final = nullptr;
    for (size_t k = 0; k < quantos; ++k) {
        const TEstado& celula = candidatos.Celulas[k];
        if (EhObjetivo(celula)) {
            final = NovoFilho(noh, celula);
            noh.Filhos[k] = final;
            AdicionaAberto(final);
            if (gravador_) gravador_->Assenta(k, DestinoCandidato::Objetivo);
            continue;
        }
        uint32_t& mantido = indice_.Lugar(celula, t + 1, lugares[k]);
        if (mantido != 0) {
            noh.Filhos[k] = reserva_.No(mantido);
            if (gravador_) gravador_->Assenta(k, DestinoCandidato::Repetido);
        } else {
            TNOH* filho = NovoFilho(noh, celula);
            mantido = reserva_.Ultimo();
            noh.Filhos[k] = filho;
            abertos_.Adiciona(filho);
        }
    }
    return final;
}

TNOH* TNucleoBusca::NovoFilho(TNOH& pai, const TEstado& celula) {
    TNOH* filho = reserva_.Novo();
    filho->CelulaPropria = celula;
    filho->Estado = &filho->CelulaPropria;
    filho->G = pai.G + 1;
    filho->H = static_cast<double>(alvos_.Distancia(celula));
    filho->CalculaF();
    filho->Pai = &pai;
    return filho;
}

// noh is the newest node.
void TNucleoBusca::AdicionaAberto(TNOH* noh) {
    abertos_.Adiciona(noh);
    indice_.Insere(*noh->Estado, static_cast<int32_t>(noh->G), reserva_.Ultimo());
}

bool TNucleoBusca::EhObjetivo(const TEstado& celula) const {
    return celula.X == Dados->Objetivo.X && celula.Y == Dados->Objetivo.Y;
}

}  // namespace tardomil
