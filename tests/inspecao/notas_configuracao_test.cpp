// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/notas_configuracao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tardomil;

namespace {

using Linhas = std::vector<std::string>;
using Notas = std::vector<TNota>;

// Checks the notes given for a configuration text. kExemplo is a complete scene that yields none;
// most cases swap one of its lines through Com and compare the whole list returned, texts
// included, so a changed word or an extra note fails. Two further tests cover the goalkeeper flag
// and a huge count.
const Linhas kExemplo = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};

Linhas Com(size_t linha, const std::string& texto) {
    Linhas linhas = kExemplo;
    if (linhas.size() <= linha) linhas.resize(linha + 1);
    linhas[linha] = texto;
    return linhas;
}

struct Caso {
    const char* nome;
    Linhas linhas;
    Notas esperadas;
};

const std::string kForaDoCampo = ", fora do campo de 25 × 15: não aparece no campo, mas conta na partida.";

TEST(NotasDaConfiguracao, CadaCasoComSuaNota) {
    const Caso casos[] = {
        {"cena certa", kExemplo, {}},
        {"texto vazio", {}, {}},
        {"valor que não converte: o erro já diz", Com(1, "3 x"), {}},
        {"sem contagem",
         Com(0, "2 1"),
         {{true, "A linha 1 deve ter um só valor, o número de adversários; sem ele nada mais é lido e o campo fica "
                 "vazio."}}},
        {"robô sem os 2 valores",
         Com(1, "3"),
         {{false, "A linha 2 (robô) precisa de 2 valores e é ignorada: o robô fica em (0, 0)."}}},
        {"gol sem os 3 valores",
         Com(4, "20 5"),
         {{false, "A linha 5 (gol) precisa de 3 valores e é ignorada: o gol fica na coluna 0, sem boca, e não há "
                  "posição de chute."}}},
        {"faltam adversários",
         Linhas{"3", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0"},
         {{true, "A linha 1 declara 3 adversários, mas só 1 linha tem os 4 valores de um adversário (a primeira que "
                 "falta é a linha 7): ao iniciar, a partida para quando os adversários se movem, com o erro "
                 "“List index out of bounds (1)”."}}},
        {"sobram linhas",
         Com(0, "1"),
         {{false, "A partir da linha 7 nada é lido: a linha 1 declara 1 adversário."}}},
        {"linhas vazias no fim não contam", Com(7, ""), {}},
        {"adversário fora do campo",
         Com(5, "30 3 0 1"),
         {{false, "O adversário da linha 6 está em (30, 3)" + kForaDoCampo}}},
        {"bola fora do campo", Com(2, "10 -1"), {{false, "A bola está em (10, -1)" + kForaDoCampo}}},
        {"boca do gol sai do campo",
         Com(4, "20 12 5"),
         {{false, "A boca do gol (coluna 20, linhas 12 a 16) sai do campo de 25 × 15: o que fica fora não aparece "
                  "no campo."}}},
        {"goleiro fora do campo", Com(3, "26 7"), {{false, "O goleiro está em (26, 7)" + kForaDoCampo}}},
    };
    for (const Caso& caso : casos) EXPECT_EQ(NotasDaConfiguracao(caso.linhas, true), caso.esperadas) << caso.nome;
}

// Off the field only counts for a goalkeeper that takes part.
TEST(NotasDaConfiguracao, GoleiroForaDoCampoSoQuandoParticipa) {
    EXPECT_TRUE(NotasDaConfiguracao(Com(3, "26 7"), false).empty());
}

// Line 1 may declare any count: the notes read only the lines the text has.
TEST(NotasDaConfiguracao, ContagemEnormeNaoPercorreLinhasQueNaoExistem) {
    const Notas notas = NotasDaConfiguracao(Com(0, "2147483647"), true);
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_NE(notas[0].Texto.find("declara 2147483647 adversários, mas só 2 linhas têm"), std::string::npos);
    EXPECT_NE(notas[0].Texto.find("a linha 8"), std::string::npos) << notas[0].Texto;
}

}  // namespace
