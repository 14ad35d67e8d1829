// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner transcribed literally, step for step: lists of node pointers, the whole
// quicksort with ComparaF before every pick, repeats found by scanning the open list
// and then the closed list. It is slow on purpose and serves only as the yardstick
// that the program's planner must match pick for pick, in the tests and benchmarks.
// Two switches make it the yardstick of the other heuristics and of the textbook's
// tie-break too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "world/aritmetica32.h"
#include "world/arquivo_dados.h"

namespace tardomil::referencia {

struct TNohRef {
    TEstado* Estado = nullptr;
    double G = 0;
    double H = 0;
    double F = 0;
    TNohRef* Pai = nullptr;
    TNohRef* Proximo = nullptr;
    std::vector<TNohRef*> Filhos;
    std::unique_ptr<TEstado> CelulaPropria;  // absent in the start node, whose cell is Robo

    void CalculaF() { F = G + H; }
};

using ListaNos = std::vector<std::unique_ptr<TNohRef>>;

inline int32_t ComparaF(double fa, double fb) { return static_cast<int32_t>(std::lround((fa - fb) * 1000)); }

// The open list's quicksort: middle pivot held as a node, exchanges from both ends,
// recursion on the left part, a loop on the right one. Works on any list of node
// pointers, owning or not.
template <typename Lista>
void Quicksort(Lista& lista, int32_t L, int32_t R) {
    int32_t I;
    do {
        I = L;
        int32_t J = R;
        const auto* P = &*lista[static_cast<size_t>((L + R) / 2)];
        do {
            while (ComparaF(lista[static_cast<size_t>(I)]->F, P->F) < 0) I = I + 1;
            while (ComparaF(lista[static_cast<size_t>(J)]->F, P->F) > 0) J = J - 1;
            if (I <= J) {
                std::swap(lista[static_cast<size_t>(I)], lista[static_cast<size_t>(J)]);
                I = I + 1;
                J = J - 1;
            }
        } while (!(I > J));
        if (L < J) Quicksort(lista, L, J);
        L = I;
    } while (I < R);
}

class TBuscaReferencia {
public:
    int32_t LimiteBusca = 2000;
    TNohRef* NohFinal = nullptr;
    std::function<void(const TNohRef&)> AoEscolher;
    // Another heuristic than the program's: H of a cell at a time index. The ball's
    // cell is then entered from a kick position, whatever H says there.
    std::function<double(const TEstado&, int32_t)> OutraHeuristica;
    // The textbook's tie-break instead of the quicksort: a stable sort by F and then
    // H. The list keeps the nodes of equal F and H in the order they joined it (the
    // appends come after everything already there), so the pick is the least
    // (F, H, arrival), as a plain priority queue gives it.
    bool Livro = false;
    ListaNos Abertos;
    ListaNos Fechados;

    int32_t Escolhas() const { return static_cast<int32_t>(Fechados.size()); }

    static double Heuristica(const TEstado& celula, const TListaAlvos& alvos) {
        int64_t melhor = 10000;
        for (int64_t i = 0; i < alvos.Count(); ++i) {
            const TEstado k = alvos.Items(i);
            const int64_t d = std::llabs(int64_t{k.X} - celula.X) + std::llabs(int64_t{k.Y} - celula.Y);
            if (d < melhor) melhor = d;
        }
        return static_cast<double>(melhor);
    }

    bool Busca(TArquivoDados& dados) {
        NohFinal = nullptr;
        bool achou = false;
        Dados = &dados;
        Inicializa(dados.Robo);
        while (!achou && !Abertos.empty()) {
            if (Escolhas() >= LimiteBusca) break;
            if (Livro)
                std::stable_sort(Abertos.begin(), Abertos.end(), [](const auto& a, const auto& b) {
                    const int32_t f = ComparaF(a->F, b->F);
                    return f < 0 || (f == 0 && a->H < b->H);
                });
            else
                Quicksort(Abertos, 0, static_cast<int32_t>(Abertos.size()) - 1);
            Fechados.push_back(std::move(Abertos[0]));
            Abertos.erase(Abertos.begin());
            TNohRef* n = Fechados.back().get();
            if (AoEscolher) AoEscolher(*n);
            if (EhObjetivo(*n->Estado)) {
                NohFinal = n;
                achou = true;
                break;
            }
            ListaNos novos = Expande(*n);
            for (size_t k = 0; k < n->Filhos.size(); ++k) {
                TNohRef* s = n->Filhos[k];
                if (EhObjetivo(*s->Estado)) {
                    NohFinal = s;
                    Abertos.push_back(std::move(novos[k]));
                    achou = true;
                    continue;
                }
                int32_t p = ProcuraNaLista(Abertos, *s->Estado, s->G);
                if (p >= 0) {
                    n->Filhos[k] = Abertos[static_cast<size_t>(p)].get();
                    novos[k].reset();
                    continue;
                }
                p = ProcuraNaLista(Fechados, *s->Estado, s->G);
                if (p >= 0) {
                    n->Filhos[k] = Fechados[static_cast<size_t>(p)].get();
                    novos[k].reset();
                    continue;
                }
                Abertos.push_back(std::move(novos[k]));
            }
        }
        Dados = nullptr;
        return achou;
    }

    // The successors of noh in the order of the nine moves, appended to its Filhos;
    // returned too, as their owners until the search keeps or destroys them.
    ListaNos Expande(TNohRef& noh) {
        ListaNos novos;
        const int32_t x = noh.Estado->X;
        const int32_t y = noh.Estado->Y;
        const auto t = static_cast<int32_t>(noh.G);
        const double hDoChute = OutraHeuristica ? Heuristica(*noh.Estado, Dados->Alvos) : noh.H;
        for (int32_t i = -1; i <= 1; ++i) {
            for (int32_t j = -1; j <= 1; ++j) {
                const int32_t cx = Soma32(x, i);
                const int32_t cy = Soma32(y, j);
                if (cx == Dados->Bola.X && cy == Dados->Bola.Y && hDoChute != 0) continue;
                if (Recusado(x, y, cx, cy, t, i * j == 0)) continue;
                auto filho = std::make_unique<TNohRef>();
                filho->CelulaPropria = std::make_unique<TEstado>(TEstado{cx, cy});
                filho->Estado = filho->CelulaPropria.get();
                filho->G = noh.G + 1;
                filho->H = H(*filho->Estado, filho->G);
                filho->CalculaF();
                filho->Pai = &noh;
                noh.Filhos.push_back(filho.get());
                novos.push_back(std::move(filho));
            }
        }
        return novos;
    }

    // Lets a test expand a node of its own against a scenario.
    ListaNos ExpandeEm(TArquivoDados& dados, TNohRef& noh) {
        Dados = &dados;
        ListaNos novos = Expande(noh);
        Dados = nullptr;
        return novos;
    }

private:
    TArquivoDados* Dados = nullptr;

    void Inicializa(TEstado& celula) {
        Abertos.clear();
        Fechados.clear();
        auto inicio = std::make_unique<TNohRef>();
        inicio->Estado = &celula;
        inicio->H = H(celula, 0);
        inicio->G = 0;
        inicio->CalculaF();
        Abertos.push_back(std::move(inicio));
    }

    // G is the time index; a test may expand a node at the end of the 32-bit range,
    // and only another heuristic reads the time.
    double H(const TEstado& celula, double g) const {
        return OutraHeuristica ? OutraHeuristica(celula, static_cast<int32_t>(g)) : Heuristica(celula, Dados->Alvos);
    }

    bool EhObjetivo(const TEstado& celula) const {
        return celula.X == Dados->Objetivo.X && celula.Y == Dados->Objetivo.Y;
    }

    static int32_t ProcuraNaLista(const ListaNos& lista, const TEstado& celula, double G) {
        for (size_t i = 0; i < lista.size(); ++i)
            if (lista[i]->Estado->X == celula.X && lista[i]->Estado->Y == celula.Y && lista[i]->G == G)
                return static_cast<int32_t>(i);
        return -1;
    }

    // The predictions in exact whole numbers, compared with the cells as they stand.
    bool Recusado(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t t, bool reto) const {
        const int64_t t1 = int64_t{t} + 1;
        for (int32_t k = 0; k < Dados->Adversarios.Count(); ++k) {
            const TAdversario& o = Dados->Adversarios.Items(k);
            if (cx == o.X + int64_t{o.Dx} * t1 && cy == o.Y + int64_t{o.Dy} * t1) return true;
            if (reto && cx == o.X + int64_t{o.Dx} * t && cy == o.Y + int64_t{o.Dy} * t &&
                x == o.X + int64_t{o.Dx} * t1 && y == o.Y + int64_t{o.Dy} * t1)
                return true;
        }
        return false;
    }
};

}  // namespace tardomil::referencia
