// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/arquivo_dados.h"

#include <array>
#include <span>

#include "world/aritmetica32.h"

namespace tardomil {

namespace {

// Works out up to three kick positions, all one column left of the ball, for a straight kick and
// the two diagonals, and appends them to Alvos in one call.
bool NaBoca(int32_t linha, int32_t golY1, int32_t golY2) { return golY1 <= linha && linha <= golY2; }

}  // namespace

void TArquivoDados::GeraAlvos() {
    const int32_t bx = Bola.X;
    const int32_t by = Bola.Y;
    const int32_t colunas = Sub32(GolX1, bx);
    const int32_t colunaDoChute = Sub32(bx, 1);

    std::array<TEstado, 3> alvos;
    size_t quantos = 0;
    if (NaBoca(by, GolY1, GolY2)) alvos[quantos++] = {colunaDoChute, by};
    // A diagonal kick shifts one row per column. With the ball at (10, 5) and the goal column at
    // 14, row 9 must lie in the mouth, and the kick cell is (9, 4).
    if (NaBoca(Soma32(by, colunas), GolY1, GolY2)) alvos[quantos++] = {colunaDoChute, Sub32(by, 1)};
    if (NaBoca(Sub32(by, colunas), GolY1, GolY2)) alvos[quantos++] = {colunaDoChute, Soma32(by, 1)};
    Alvos.Adiciona(std::span(alvos).first(quantos));
}

}  // namespace tardomil
