#include "planner/nucleo_busca.h"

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
            Expande(*n);
            final = AssentaFilhos(*n);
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

// G never exceeds the picks made so far, an int32, so the time index fits.
void TNucleoBusca::Expande(TNOH& noh) {
    const auto t = static_cast<int32_t>(noh.G);
    const TCandidatos candidatos = regras_.Sucessores(*noh.Estado, t, noh.H == 0);
    if (gravador_) gravador_->Expande(*noh.Estado, candidatos);
    // One allocation of the exact size: a long search holds thousands of these lists.
    noh.Filhos.reserve(static_cast<size_t>(candidatos.Quantos));
    for (int32_t i = 0; i < candidatos.Quantos; ++i) {
        TNOH* filho = reserva_.Novo();
        filho->CelulaPropria = candidatos.Celulas[static_cast<size_t>(i)];
        filho->Estado = &filho->CelulaPropria;
        filho->G = noh.G + 1;
        filho->H = static_cast<double>(alvos_.Distancia(filho->CelulaPropria));
        filho->CalculaF();
        filho->Pai = &noh;
        noh.Filhos.push_back(filho);
    }
}

// Keeps each new successor, or points its entry at the node already held for the
// same state and destroys it. A successor on the goal cell is kept without a lookup
// and the pass still covers the ones after it. Returns that successor, if any.
TNOH* TNucleoBusca::AssentaFilhos(TNOH& noh) {
    TNOH* final = nullptr;
    for (const TNOH* s : noh.Filhos) indice_.Antecipa(*s->Estado, s->G);
    for (size_t k = 0; k < noh.Filhos.size(); ++k) {
        TNOH*& s = noh.Filhos[k];
        if (EhObjetivo(*s->Estado)) {
            final = s;
            AdicionaAberto(s);
            if (gravador_) gravador_->Assenta(k, DestinoCandidato::Objetivo);
        } else if (TNOH* mantido = indice_.ProcuraOuInsere(*s)) {
            reserva_.Devolve(s);
            s = mantido;
            if (gravador_) gravador_->Assenta(k, DestinoCandidato::Repetido);
        } else {
            abertos_.Adiciona(s);
        }
    }
    return final;
}

void TNucleoBusca::AdicionaAberto(TNOH* noh) {
    abertos_.Adiciona(noh);
    indice_.Insere(*noh);
}

bool TNucleoBusca::EhObjetivo(const TEstado& celula) const {
    return celula.X == Dados->Objetivo.X && celula.Y == Dados->Objetivo.Y;
}

}  // namespace tardomil
