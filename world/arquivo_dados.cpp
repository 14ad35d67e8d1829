// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/arquivo_dados.h"

#include <memory>

#include "world/aritmetica32.h"

namespace tardomil {

namespace {

// Works out the cells just left of the ball from which a straight or diagonal kick enters the goal
// mouth, whose two end rows both count.
bool NaBoca(int32_t linha, int32_t golY1, int32_t golY2) { return golY1 <= linha && linha <= golY2; }

}  // namespace

void TArquivoDados::GeraAlvos() {
    const int32_t bx = Bola.X;
    const int32_t by = Bola.Y;
    const int32_t colunas = Sub32(GolX1, bx);
    const int32_t colunaDoChute = Sub32(bx, 1);

    auto adiciona = [this, colunaDoChute](int32_t linha) {
        auto alvo = std::make_unique<TEstado>();
        alvo->X = colunaDoChute;
        alvo->Y = linha;
        Alvos.Adiciona(std::move(alvo));
    };

    if (NaBoca(by, GolY1, GolY2)) adiciona(by);
    // With the ball at (30, 10), GolX1 35 and a mouth of 8 to 15, colunas is 5: row 15 is inside,
    // so (29, 9) is added.
    if (NaBoca(Soma32(by, colunas), GolY1, GolY2)) adiciona(Sub32(by, 1));
    if (NaBoca(Sub32(by, colunas), GolY1, GolY2)) adiciona(Soma32(by, 1));
}

}  // namespace tardomil
