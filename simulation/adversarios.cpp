#include "simulation/adversarios.h"

#include "simulation/gerador_aleatorio.h"
#include "world/aritmetica32.h"

namespace tardomil {

namespace {

void Avanca(TAdversario& o) {
    o.X = Soma32(o.X, o.Dx);
    o.Y = Soma32(o.Y, o.Dy);
}

bool MesmaCelulaSeguinte(const TAdversario& a, const TAdversario& b) {
    return Soma32(a.X, a.Dx) == Soma32(b.X, b.Dx) && Soma32(a.Y, a.Dy) == Soma32(b.Y, b.Dy);
}

// Steers toward a cell, judged from where the opponent would be two steps on at its
// present velocity.
void Persegue(TAdversario& o, int32_t alvoX, int32_t alvoY) {
    const int32_t dx = Sinal(Sub32(alvoX, Soma32(o.X, Mul32(2, o.Dx))));
    const int32_t dy = Sinal(Sub32(alvoY, Soma32(o.Y, Mul32(2, o.Dy))));
    o.Dx = dx;
    o.Dy = dy;
}

// A step of -1 up to valores - 2: -1, 0, 1 from three values, -1, 0 from two.
int32_t SorteiaPasso(TGeradorAleatorio& gerador, uint32_t valores) {
    return static_cast<int32_t>(gerador.Sorteia(valores)) - 1;
}

void MovimentoAleatorio(TJanela& janela, TGeradorAleatorio& gerador, TAdversario& o) {
    o.Dx = SorteiaPasso(gerador, 3);
    janela.Sleep(20);
    gerador.Semeia(janela.RelogioMs());
    o.Dy = SorteiaPasso(gerador, 3);
    janela.Sleep(20);
}

void Protetor(TJanela& janela, TArquivoDados& dados, int32_t indice, TAdversario& o) {
    Persegue(o, dados.Bola.X, dados.Bola.Y);
    if (indice == 0 || janela.FimDeJogo) return;
    // Stopping is all the check can do: should the previous opponent's next cell
    // be O's own cell, the clash remains and O simply stays stopped.
    if (MesmaCelulaSeguinte(dados.Adversarios.Items(indice - 1), o)) {
        o.Dy = 0;
        o.Dx = 0;
    }
}

// Redraws A until its next cell differs from B's. Each redraw re-seeds from the
// clock, which moves on at every read, so the draws change and the loop ends.
void SeparaPar(TJanela& janela, TGeradorAleatorio& gerador, TAdversario& a, const TAdversario& b) {
    while (!janela.FimDeJogo && MesmaCelulaSeguinte(a, b)) {
        gerador.Semeia(janela.RelogioMs());
        a.Dy = SorteiaPasso(gerador, 2);
        gerador.Semeia(janela.RelogioMs());
        a.Dx = SorteiaPasso(gerador, 2);
    }
}

void Ataque(TJanela& janela, TGeradorAleatorio& gerador, TArquivoDados& dados, TAdversario& o,
            const TEstado& alvo) {
    Persegue(o, alvo.X, alvo.Y);
    for (int32_t a = 0; a < dados.NumAdversarios; ++a) {
        TAdversario& primeiro = dados.Adversarios.Items(a);
        for (int32_t b = 0; b < dados.NumAdversarios; ++b)
            if (b != a) SeparaPar(janela, gerador, primeiro, dados.Adversarios.Items(b));
    }
}

}  // namespace

void MoveAdversarios(TJanela& janela, TArquivoDados& dados, const TEstado& alvoDoAtaque) {
    TGeradorAleatorio gerador;
    gerador.Semeia(janela.RelogioMs());
    for (int32_t i = 0; i < dados.NumAdversarios; ++i) {
        TAdversario& o = dados.Adversarios.Items(i);
        Avanca(o);
        if (janela.Marcada(Caixa::CBAdversario))
            MovimentoAleatorio(janela, gerador, o);
        else if (janela.Marcada(Caixa::CBProtetor))
            Protetor(janela, dados, i, o);
        else if (janela.Marcada(Caixa::CBAtaque))
            Ataque(janela, gerador, dados, o, alvoDoAtaque);
    }
}

void AvancaAdversarios(TArquivoDados& dados) {
    for (int32_t i = 0; i < dados.NumAdversarios; ++i) Avanca(dados.Adversarios.Items(i));
}

}  // namespace tardomil
