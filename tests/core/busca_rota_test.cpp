/*
 * Runs the planner once on a small fixed field and pins the number of picks, the exact route and
 * its length, so a change that still finds a route but orders its picks differently fails here.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "planner/busca_a.h"

using namespace tardomil;

namespace {

std::vector<std::pair<int32_t, int32_t>> Rota(const TBuscaA& busca) {
    std::vector<std::pair<int32_t, int32_t>> rota;
    // Inserting at the front turns the goal-to-start Pai chain into start-to-goal order.
    for (const TNOH* n = busca.NohFinal; n; n = n->Pai) rota.insert(rota.begin(), {n->Estado->X, n->Estado->Y});
    return rota;
}

TEST(Busca, RotaDoExemploDependeDaOrdemExataDaOrdenacao) {
    TArquivoDados dados;
    dados.Robo = {2, 7};
    dados.Bola.X = dados.Objetivo.X = 10;
    dados.Bola.Y = dados.Objetivo.Y = 7;
    dados.GolX1 = dados.GolX2 = 20;
    dados.GolY1 = 5;
    dados.GolY2 = 9;
    dados.GeraAlvos();
    // Item 0 is overwritten next, so it must exist; two more are appended after it to fix the
    // list's order.
    ASSERT_EQ(dados.Alvos.Count(), 1);
    // kick positions (9, 7), (9, 6), (9, 8)
    dados.Alvos.Items(0) = {9, 7};
    for (int32_t y : {6, 8}) dados.Alvos.Adiciona(std::make_unique<TEstado>(TEstado{9, y}));

    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    EXPECT_EQ(busca.Escolhas(), 17);
    EXPECT_EQ(Rota(busca), (std::vector<std::pair<int32_t, int32_t>>{
                               {2, 7}, {3, 6}, {4, 6}, {5, 7}, {6, 8}, {7, 8}, {8, 8}, {9, 7}, {10, 7}}));
    // Nine cells on the route make eight steps.
    EXPECT_EQ(busca.NohFinal->G, 8);
}

}  // namespace
