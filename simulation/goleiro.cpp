// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/goleiro.h"

#include <cstdlib>

#include "world/aritmetica32.h"

namespace tardomil {

namespace {

// A slow ball is stopped from a little nearer, a fast one only from a little farther.
double Margem(int32_t dxDaBola) {
    if (dxDaBola == 1) return 0.9;
    if (dxDaBola == 3) return 1.1;
    return 1.0;
}

// The square of the distance from the goalkeeper to the ball's line of flight
// through the ball's next cell, dX and dY being the goalkeeper-to-next-cell offsets.
double QuadradoDaDistanciaALinha(const TBola& bola, int32_t dX, int32_t dY) {
    if (bola.Dy == 0) return static_cast<double>(dY) * dY;
    // Dx x dY is a product of two 32-bit integers and wraps like the rest of the
    // game's integer arithmetic; the divisions are real.
    const double dxPorDy = static_cast<double>(bola.Dx) / bola.Dy;
    const double afastamento = static_cast<double>(Mul32(bola.Dx, dY)) / bola.Dy - dX;
    return afastamento * afastamento / (dxPorDy * dxPorDy + 1);
}

}  // namespace

bool GoleiroDefende(const TBola& bola, const TGoleiro& goleiro) {
    const TEstado seguinte = bola.CelulaApos(1);
    const int32_t dX = Sub32(seguinte.X, goleiro.X);
    const int32_t dY = Sub32(seguinte.Y, goleiro.Y);
    if (dX == 0 && dY == 0) return true;  // the ball's next cell is the goalkeeper's
    const double v = QuadradoDaDistanciaALinha(bola, dX, dY);
    return v < 1.0 && static_cast<double>(std::llabs(dX)) > Margem(bola.Dx);
}

bool MoveGoleiro(TJanela& janela, TArquivoDados& dados) {
    TGoleiro& goleiro = dados.Goleiro;
    goleiro.Dx = Sinal(Sub32(dados.Bola.X, goleiro.X));
    goleiro.Dy = Sinal(Sub32(dados.Bola.Y, goleiro.Y));
    janela.PintaCelula(goleiro.X, goleiro.Y, janela.Marcada(Caixa::CBRastroGoleiro) ? clOlive : clGreen);
    goleiro.Avanca();
    janela.PintaCelula(goleiro.X, goleiro.Y, clMaroon);
    return GoleiroDefende(dados.Bola, goleiro);
}

}  // namespace tardomil
