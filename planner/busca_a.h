#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "planner/noh.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// The route planner: a best-first search over cells at time indexes, from the
// robot to Objetivo, avoiding the cells where the opponents are predicted to be.
class TBuscaA {
public:
    // Picks after which a search gives up, as when the open list runs empty.
    static constexpr int32_t LimiteBuscaPadrao = 2000;
    int32_t LimiteBusca = LimiteBuscaPadrao;

    // The node on the goal cell found by the last search, or nullptr. It and the
    // nodes reached from it stay valid until the next Busca or the planner's end.
    TNOH* NohFinal = nullptr;

    // Runs one search on the scenario; true when the goal cell was reached.
    bool Busca(TArquivoDados& dados);

    // Nodes taken from the open list by the last search.
    int32_t Escolhas() const { return escolhas_; }

    static double Heuristica(const TEstado& celula, const TListaObjetos<TEstado>& alvos);
    static int32_t ComparaF(const TNOH& a, const TNOH& b);

    TBuscaA() = default;
    TBuscaA(const TBuscaA&) = delete;
    TBuscaA& operator=(const TBuscaA&) = delete;

private:
    void Inicializa(TEstado& celula);
    void Expande(TNOH& noh);
    bool EhObjetivo(const TEstado& celula) const;
    static int32_t ProcuraNaLista(const std::vector<TNOH*>& lista, const TEstado& celula, double G);
    static void OrdenaAbertos(std::vector<TNOH*>& lista, int32_t L, int32_t R);

    std::vector<TNOH*> Abertos;
    std::vector<TNOH*> Fechados;
    TArquivoDados* Dados = nullptr;
    std::vector<std::unique_ptr<TNOH>> nos_;  // every node of the current search
    int32_t escolhas_ = 0;
};

}  // namespace tardomil
