// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/chute.h"

#include <optional>
#include <string>

#include "simulation/adversarios.h"
#include "simulation/aguarda.h"
#include "simulation/animacao.h"
#include "simulation/goleiro.h"
#include "simulation/rota.h"
#include "world/aritmetica32.h"
#include "world/erro.h"

namespace tardomil {

namespace {

void Chuta(TJanela& janela, TBola& bola, const TNOH& nohBola) {
    janela.PintaCelula(bola.X, bola.Y, clGreen);
    const int32_t forca = janela.Posicao(Controle::ScrollBola);
    const TEstado& destino = *nohBola.Estado;
    const TEstado& origem = *nohBola.Pai->Estado;
    bola.Dy = Mul32(Sub32(destino.Y, origem.Y), forca);
    bola.Dx = Mul32(Sub32(destino.X, origem.X), forca);
}

// One step of the flight; the end of the flight when this step brings it.
TTarefa<std::optional<FimDoVoo>> PassoDoVoo(TContextoPartida& partida) {
    TJanela& janela = partida.Janela;
    TArquivoDados& dados = partida.Dados;
    TBola& bola = dados.Bola;

    partida.AntesDoPasso();
    dados.Objetivo = bola.CelulaApos(1);
    dados.GeraAlvos();

    const bool replanejou = janela.Marcada(Caixa::CBPoschute);
    if (replanejou) partida.Planeja(MomentoDaBusca::Voo);
    const TRota rota(partida.Busca);
    // Without a fresh route the robot is drawn where it stands: an older route may
    // still lead onto the ball's old cell.
    const bool roboSegue = replanejou && rota.Tipo() != TipoDeRota::SemPasso;
    co_await mostraResultado(janela, rota, dados, roboSegue ? PassoDoRobo::SegueARota : PassoDoRobo::Parado);

    // Judged before the column wraps, so that a goal near the end of the integer
    // range is still seen and the flight cannot go on forever.
    const bool chegaAoGol = int64_t{bola.X} + bola.Dx >= dados.GolX1;
    bola.Avanca();
    if (janela.Marcada(Caixa::CBPoschute)) AvancaRobo(rota, dados);

    // A goal or a save ends the flight before the opponents step: the robot's step
    // is judged against the cells they keep.
    std::optional<FimDoVoo> fim;
    if (chegaAoGol)
        fim = FimDoVoo::Gol;
    else if (janela.GoleiroAtivo && bola.X >= Sub32(dados.GolX1, janela.Posicao(Controle::SpinEdit1)) &&
             MoveGoleiro(janela, dados))
        fim = FimDoVoo::Defesa;
    else
        AvancaAdversarios(dados);
    partida.ConfereColisoes(PassoDaColisao::Voo);
    if (!fim) co_return std::nullopt;
    co_await ProcessaEventos();
    co_await Mensagem(std::string(*fim == FimDoVoo::Gol ? kMensagemDeGol : kMensagemDeDefesa));
    co_return fim;
}

}  // namespace

TTarefa<FimDoVoo> ChutaBola(TContextoPartida& partida, const TNOH& nohBola) {
    Chuta(partida.Janela, partida.Dados.Bola, nohBola);
    for (int32_t passos = 0;; ++passos) {
        if (partida.Janela.FimDeJogo) co_return FimDoVoo::Parada;
        // Said in Portuguese, as the event log records it; a front end shows the catalog's
        // translation of the whole sentence, the full stop of the error box included.
        if (passos == PassosDeVooMaximos)
            throw EErro("A bola voou " + std::to_string(PassosDeVooMaximos) +
                        " passos sem chegar à coluna do gol: a partida termina aqui");
        if (const auto fim = co_await PassoDoVoo(partida)) co_return *fim;
    }
}

}  // namespace tardomil
