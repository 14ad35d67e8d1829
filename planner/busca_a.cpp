#include "planner/busca_a.h"

#include <cmath>
#include <cstdlib>

#include "world/aritmetica32.h"

namespace tardomil {

double TBuscaA::Heuristica(const TEstado& celula, const TListaObjetos<TEstado>& alvos) {
    int64_t melhor = 10000;
    for (int32_t i = 0; i < alvos.Count(); ++i) {
        const TEstado& alvo = alvos.Items(i);
        const int64_t d = std::llabs(int64_t{alvo.X} - celula.X) + std::llabs(int64_t{alvo.Y} - celula.Y);
        if (d < melhor) melhor = d;
    }
    return static_cast<double>(melhor);
}

int32_t TBuscaA::ComparaF(const TNOH& a, const TNOH& b) {
    return static_cast<int32_t>(std::lround((a.F - b.F) * 1000));
}

void TBuscaA::Inicializa(TEstado& celula) {
    Abertos.clear();
    Fechados.clear();
    nos_.clear();
    auto inicio = std::make_unique<TNOH>();
    inicio->Estado = &celula;
    inicio->H = Heuristica(celula, Dados->Alvos);
    inicio->G = 0;
    inicio->CalculaF();
    Abertos.push_back(inicio.get());
    nos_.push_back(std::move(inicio));
}

bool TBuscaA::EhObjetivo(const TEstado& celula) const {
    return celula.X == Dados->Objetivo.X && celula.Y == Dados->Objetivo.Y;
}

int32_t TBuscaA::ProcuraNaLista(const std::vector<TNOH*>& lista, const TEstado& celula, double G) {
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i]->Estado->X == celula.X && lista[i]->Estado->Y == celula.Y && lista[i]->G == G)
            return static_cast<int32_t>(i);
    return -1;
}

void TBuscaA::OrdenaAbertos(std::vector<TNOH*>& lista, int32_t L, int32_t R) {
    int32_t I;
    do {
        I = L;
        int32_t J = R;
        const TNOH* P = lista[static_cast<size_t>((L + R) / 2)];
        do {
            while (ComparaF(*lista[static_cast<size_t>(I)], *P) < 0) ++I;
            while (ComparaF(*lista[static_cast<size_t>(J)], *P) > 0) --J;
            if (I <= J) {
                std::swap(lista[static_cast<size_t>(I)], lista[static_cast<size_t>(J)]);
                ++I;
                --J;
            }
        } while (I <= J);
        if (L < J) OrdenaAbertos(lista, L, J);
        L = I;
    } while (I < R);
}

void TBuscaA::Expande(TNOH& noh) {
    const int32_t x = noh.Estado->X;
    const int32_t y = noh.Estado->Y;
    const auto t = static_cast<int32_t>(noh.G);
    const int32_t t1 = Soma32(t, 1);
    for (int32_t i = -1; i <= 1; ++i) {
        for (int32_t j = -1; j <= 1; ++j) {
            const int32_t cx = Soma32(x, i);
            const int32_t cy = Soma32(y, j);
            if (cx == Dados->Bola.X && cy == Dados->Bola.Y && noh.H != 0) continue;
            bool recusado = false;
            for (int32_t k = 0; k < Dados->Adversarios.Count() && !recusado; ++k) {
                const TAdversario& o = Dados->Adversarios.Items(k);
                const int32_t chegadaX = Soma32(o.X, Mul32(o.Dx, t1));
                const int32_t chegadaY = Soma32(o.Y, Mul32(o.Dy, t1));
                if (cx == chegadaX && cy == chegadaY) recusado = true;
                else if (i * j == 0 && cx == Soma32(o.X, Mul32(o.Dx, t)) && cy == Soma32(o.Y, Mul32(o.Dy, t)) &&
                         x == chegadaX && y == chegadaY)
                    recusado = true;
            }
            if (recusado) continue;
            auto filho = std::make_unique<TNOH>();
            filho->EstadoProprio = std::make_unique<TEstado>(TEstado{cx, cy});
            filho->Estado = filho->EstadoProprio.get();
            filho->G = noh.G + 1;
            filho->H = Heuristica(*filho->Estado, Dados->Alvos);
            filho->CalculaF();
            filho->Pai = &noh;
            noh.Filhos.push_back(filho.get());
            nos_.push_back(std::move(filho));
        }
    }
}

bool TBuscaA::Busca(TArquivoDados& dados) {
    NohFinal = nullptr;
    bool achou = false;
    Dados = &dados;
    escolhas_ = 0;
    Inicializa(dados.Robo);
    while (!achou && !Abertos.empty() && escolhas_ < LimiteBusca) {
        OrdenaAbertos(Abertos, 0, static_cast<int32_t>(Abertos.size()) - 1);
        TNOH* n = Abertos.front();
        Abertos.erase(Abertos.begin());
        Fechados.push_back(n);
        ++escolhas_;
        if (EhObjetivo(*n->Estado)) {
            NohFinal = n;
            achou = true;
            break;
        }
        Expande(*n);
        for (auto& s : n->Filhos) {
            if (EhObjetivo(*s->Estado)) {
                NohFinal = s;
                Abertos.push_back(s);
                achou = true;
                continue;
            }
            int32_t p = ProcuraNaLista(Abertos, *s->Estado, s->G);
            if (p >= 0) {
                s = Abertos[static_cast<size_t>(p)];
                continue;
            }
            p = ProcuraNaLista(Fechados, *s->Estado, s->G);
            if (p >= 0) {
                s = Fechados[static_cast<size_t>(p)];
                continue;
            }
            Abertos.push_back(s);
        }
    }
    Dados = nullptr;
    return achou;
}

}  // namespace tardomil
