// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/animacao.h"

#include <cmath>

#include "simulation/aguarda.h"
#include "world/aritmetica32.h"

namespace tardomil {

namespace {

// Animates one step of the match in two frames. When asked to, mostraResultado first shows the
// planned route and holds it behind a message; then frame 0 draws the pieces where they are and
// frame 1 where the step takes them, with a wait in Pausa after each. Opponents, ball and robot
// are painted in that order, so the robot ends on top where cells coincide. The positions in dados
// are read, not advanced.
TTarefa<> MostraRotaPlanejada(TJanela& janela, const TRota& rota) {
    rota.ParaCadaCelulaIntermediaria([&](const TEstado& c) { janela.PintaCelula(c.X, c.Y, clLime); });
    co_await Mensagem("Rota Mostrada em Verde Claro");
    rota.ParaCadaCelulaIntermediaria([&](const TEstado& c) { janela.PintaCelula(c.X, c.Y, clGreen); });
}

// Without its trail box ticked, a piece leaves plain green behind, the same colour that wipes the
// lime route.
TColor Rastro(TJanela& janela, Caixa caixa, TColor corDoRastro) {
    return janela.Marcada(caixa) ? corDoRastro : clGreen;
}

void PintaAdversarios(TJanela& janela, const TArquivoDados& dados, int32_t quadro) {
    for (int32_t i = 0; i < dados.Adversarios.Count(); ++i) {
        const TAdversario& o = dados.Adversarios.Items(i);
        // The cell being left is painted before the new one, so a piece with zero velocity ends up
        // red instead of being erased by its own trail.
        if (quadro == 1) janela.PintaCelula(o.X, o.Y, Rastro(janela, Caixa::CBRastroAdversario, clPurple));
        const TEstado celula = o.CelulaApos(quadro);
        janela.PintaCelula(celula.X, celula.Y, clRed);
    }
}

void PintaBola(TJanela& janela, const TArquivoDados& dados, int32_t quadro) {
    const TBola& bola = dados.Bola;
    if (quadro == 1) janela.PintaCelula(bola.X, bola.Y, Rastro(janela, Caixa::CBRastroBola, clSilver));
    const TEstado celula = bola.CelulaApos(quadro);
    janela.PintaCelula(celula.X, celula.Y, clWhite);
    if (auto cruzamento = CelulaDeCruzamento(bola, dados.GolX1, dados.GolX2))
        janela.PintaCelula(cruzamento->X, cruzamento->Y, clWhite);
}

void PintaRobo(TJanela& janela, const TEstado& atual, const TEstado& seguinte, int32_t quadro) {
    if (quadro == 0) {
        janela.PintaCelula(atual.X, atual.Y, clBlue);
        return;
    }
    janela.PintaCelula(atual.X, atual.Y, Rastro(janela, Caixa::CBRastroRobo, clAqua));
    janela.PintaCelula(seguinte.X, seguinte.Y, clBlue);
}

TTarefa<> Pausa(TJanela& janela) {
    if (janela.Marcada(Caixa::CBPassoAPasso)) co_await Mensagem("Próximo Passo!");
    co_await ProcessaEventos();
    // A length in ms is unsigned: the wrapped product's 32-bit pattern gives it for any position.
    co_await Sleep(static_cast<uint32_t>(Mul32(janela.Posicao(Controle::ScrollBarVelocidade), 5)));
}

}  // namespace

std::optional<TEstado> CelulaDeCruzamento(const TBola& bola, int32_t golX1, int32_t golX2) {
    // No crossing when the ball is already past golX1 or when its next column still falls short of
    // golX2.
    if (bola.X > golX1 || bola.CelulaApos(1).X < golX2) return std::nullopt;
    const int32_t colunasAteOGol = Sub32(golX1, bola.X);
    const double metadeDx = std::ceil(bola.Dx / 2.0);
    const double metadeDy = bola.Dy / 2.0;
    // The far half rounds away from zero, the near half toward it.
    const double metadeLonge = bola.Dy >= 0 ? std::ceil(metadeDy) : std::floor(metadeDy);
    const double metadePerto = std::trunc(metadeDy);
    // With golX1 at 28, a ball at (26, 10) moving by (3, 3) has 2 columns to go, equal to 1.5
    // rounded up, so it crosses at row 12. From column 27 only 1 is left, the half is cut to 1 and
    // the row is 11.
    const double deslocamento = colunasAteOGol == metadeDx ? metadeLonge : metadePerto;
    return TEstado{golX1, Soma32(bola.Y, static_cast<int32_t>(deslocamento))};
}

// The task keeps references to the route and dados across its waits, so both must outlive it.
TTarefa<> mostraResultado(TJanela& janela, const TRota& rota, const TArquivoDados& dados, PassoDoRobo passo) {
    if (rota.Tipo() != TipoDeRota::SemPasso && janela.Marcada(Caixa::CBPlan)) co_await MostraRotaPlanejada(janela, rota);
    // The route's first node shares its cell object with the robot.
    const TEstado& atual = dados.Robo;
    // Null when the robot is to stand still or the route has no step; the robot's own cell then
    // serves as the next one.
    const TNOH* proximo = passo == PassoDoRobo::SegueARota ? rota.Passo() : nullptr;
    const TEstado& seguinte = proximo ? *proximo->Estado : dados.Robo;
    for (int32_t quadro = 0; quadro <= 1; ++quadro) {
        PintaAdversarios(janela, dados, quadro);
        PintaBola(janela, dados, quadro);
        PintaRobo(janela, atual, seguinte, quadro);
        co_await Pausa(janela);
    }
    co_await ProcessaEventos();
}

}  // namespace tardomil
