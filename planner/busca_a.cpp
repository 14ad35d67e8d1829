#include "planner/busca_a.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tardomil {

double TBuscaA::Heuristica(const TEstado& celula, const TListaObjetos<TEstado>& alvos) {
    return static_cast<double>(TAlvosDistintos(alvos).Distancia(celula));
}

// Kept within 32 bits so that the sign always follows F, however far apart two
// values of F lie.
int32_t TBuscaA::ComparaF(const TNOH& a, const TNOH& b) {
    const double diferenca = std::clamp((a.F - b.F) * 1000, double{INT32_MIN}, double{INT32_MAX});
    return static_cast<int32_t>(std::lround(diferenca));
}

bool TBuscaA::Busca(TArquivoDados& dados) {
    NohFinal = nullptr;
    bool achou = false;
    Dados = &dados;
    alvos_.emplace(dados.Alvos);
    regras_.emplace(dados);
    if (Registro != nullptr) gravador_.emplace(*Registro);
    Inicializa(dados.Robo);
    while (!achou && !abertos_.Vazia() && Escolhas() < LimiteBusca) {
        TNOH* n = Escolhe();
        if (AoEscolher) AoEscolher(*n);
        if (EhObjetivo(*n->Estado)) {
            NohFinal = n;
            achou = true;
        } else {
            Expande(*n);
            achou = AssentaFilhos(*n);
        }
        if (gravador_) gravador_->AbertosAposEscolha(abertos_.Nos().size());
    }
    if (gravador_) {
        gravador_->Termina(achou ? FimDaBusca::Rota : abertos_.Vazia() ? FimDaBusca::Esgotada : FimDaBusca::Limite,
                           NohFinal);
        gravador_.reset();
    }
    regras_.reset();
    alvos_.reset();
    Dados = nullptr;
    return achou;
}

void TBuscaA::Inicializa(TEstado& celula) {
    reserva_.Esvazia();
    indice_.Esvazia();
    abertos_.Esvazia();
    fechados_.clear();
    TNOH* inicio = reserva_.Novo();
    inicio->Estado = &celula;
    inicio->H = static_cast<double>(alvos_->Distancia(celula));
    inicio->G = 0;
    inicio->CalculaF();
    AdicionaAberto(inicio);
}

// Sorts the open list and moves its head to the closed list.
TNOH* TBuscaA::Escolhe() {
    abertos_.Ordena();
    if (gravador_) gravador_->Escolhe(abertos_.Nos());
    TNOH* n = abertos_.RetiraPrimeiro();
    fechados_.push_back(n);
    return n;
}

// G never exceeds the picks made so far, an int32, so the time index fits.
void TBuscaA::Expande(TNOH& noh) {
    const auto t = static_cast<int32_t>(noh.G);
    const TCandidatos candidatos = regras_->Sucessores(*noh.Estado, t, noh.H == 0);
    if (gravador_) gravador_->Expande(*noh.Estado, candidatos);
    for (int32_t i = 0; i < candidatos.Quantos; ++i) {
        TNOH* filho = reserva_.Novo();
        filho->CelulaPropria = candidatos.Celulas[static_cast<size_t>(i)];
        filho->Estado = &filho->CelulaPropria;
        filho->G = noh.G + 1;
        filho->H = static_cast<double>(alvos_->Distancia(filho->CelulaPropria));
        filho->CalculaF();
        filho->Pai = &noh;
        noh.Filhos.push_back(filho);
    }
}

// Keeps each new successor, or points its entry at the node already held for the
// same state and destroys it. A successor on the goal cell is kept without a lookup
// and the pass still covers the ones after it. True when there was one.
bool TBuscaA::AssentaFilhos(TNOH& noh) {
    bool achou = false;
    for (size_t k = 0; k < noh.Filhos.size(); ++k) {
        TNOH*& s = noh.Filhos[k];
        if (EhObjetivo(*s->Estado)) {
            NohFinal = s;
            AdicionaAberto(s);
            achou = true;
            if (gravador_) gravador_->Assenta(k, DestinoCandidato::Objetivo);
        } else if (TNOH* mantido = indice_.Procura(*s->Estado, s->G)) {
            reserva_.Devolve(s);
            s = mantido;
            if (gravador_) gravador_->Assenta(k, DestinoCandidato::Repetido);
        } else {
            AdicionaAberto(s);
        }
    }
    return achou;
}

void TBuscaA::AdicionaAberto(TNOH* noh) {
    abertos_.Adiciona(noh);
    indice_.Insere(*noh);
}

bool TBuscaA::EhObjetivo(const TEstado& celula) const {
    return celula.X == Dados->Objetivo.X && celula.Y == Dados->Objetivo.Y;
}

}  // namespace tardomil
