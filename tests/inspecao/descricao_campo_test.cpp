// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/descricao_campo.h"

#include <gtest/gtest.h>

#include "memoria/janela_memoria.h"
#include "simulation/comandos_edicao.h"

using namespace tardomil;

namespace {

// Checks the sentence that puts a painted field into words. The description asks for the colour of
// a cell through a callback, here bound to a window in memory, and takes the kick positions as a
// separate list. So a test must paint the window first, from a configuration or cell by cell, and
// then call this helper.
std::string Descreve(TJanelaMemoria& janela, const std::vector<TEstado>& alvos) {
    return DescricaoDoCampo([&janela](int32_t X, int32_t Y) { return janela.Cor(X, Y); }, alvos);
}

TEST(DescricaoDoCampo, DizOQueCadaCorPintaEAsPosicoesDeChute) {
    TJanelaMemoria janela;
    janela.Configuracao = {"2", "3 7", "10 7", "20 8", "20 5 5", "15 3 0 1", "15 11 0 -1"};
    // The description sees colours and not Configuracao, so the update has to run first. The goal
    // line "20 5 5" then reads as column 20, rows 5 to 9.
    Conduz(janela, AtualizarCampo(janela));
    EXPECT_EQ(Descreve(janela, {{9, 7}}),
              "Campo de 25 por 15 células: robô em (3, 7); bola em (10, 7); gol na coluna 20, linhas 5 a 9; "
              "adversários em (15, 3) e (15, 11). Posição de chute: (9, 7).");
}

TEST(DescricaoDoCampo, GoleiroRastrosECampoVazio) {
    TJanelaMemoria janela;
    EXPECT_EQ(Descreve(janela, {}), "Campo de 25 por 15 células: todas verdes. Nenhuma posição de chute.");
    janela.PintaCelula(20, 8, clMaroon);
    janela.PintaCelula(4, 7, clAqua);
    janela.PintaCelula(5, 7, clAqua);
    janela.PintaCelula(1, 1, clLime);
    // Ten red cells pass the eight that the sentence lists, so the last two are only counted.
    for (int32_t y = 0; y < 10; ++y) janela.PintaCelula(24, y, clRed);
    EXPECT_EQ(Descreve(janela, {{9, 7}, {9, 8}}),
              "Campo de 25 por 15 células: goleiro em (20, 8); adversários em (24, 0), (24, 1), (24, 2), (24, 3), "
              "(24, 4), (24, 5), (24, 6), (24, 7) e mais 2; rota planejada em 1 célula; rastro do robô em 2 células. "
              "Posições de chute: (9, 7) e (9, 8).");
}

}  // namespace
