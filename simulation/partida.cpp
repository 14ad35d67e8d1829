// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/partida.h"

#include <optional>

#include "simulation/adversarios.h"
#include "simulation/aguarda.h"
#include "simulation/animacao.h"
#include "simulation/carrega_cena.h"
#include "simulation/chute.h"
#include "simulation/contexto_partida.h"
#include "simulation/executa_comando.h"
#include "simulation/rota.h"
#include "world/aritmetica32.h"
#include "world/tokens.h"

namespace tardomil {

namespace {

// The robot's advance, the opponent phase and, when the route leads onto the ball
// next, the kick with its flight. Without a step to take the robot waits; on a kick
// position beside the ball it kicks from where it stands. Whatever the robot does,
// its step is judged against the opponents' before the ball flies.
TTarefa<std::optional<FimDoVoo>> AvancaEChuta(TContextoPartida& partida, const TRota& rota) {
    TArquivoDados& dados = partida.Dados;
    partida.AntesDoPasso();
    switch (rota.Tipo()) {
        case TipoDeRota::SemPasso:
            co_await MoveAdversarios(partida.Janela, dados, dados.Robo);
            partida.ConfereColisoes(PassoDaColisao::Espera);
            co_return std::nullopt;
        case TipoDeRota::UmPasso: {
            const TNOH& nohBola = *rota.Final();
            co_await MoveAdversarios(partida.Janela, dados, *nohBola.Estado);
            partida.ConfereColisoes(PassoDaColisao::ChuteParado);
            co_return co_await ChutaBola(partida, nohBola);
        }
        case TipoDeRota::VariosPassos: break;
    }
    // AvancaRobo returns the node the robot now stands on, and a route of several steps gives that
    // node a Proximo. On cells R, A, B with Objetivo at B, the robot moves to A, seguinte is B and
    // it kicks in this same cycle; on R, A, B, C it stops at A and the next cycle plans again.
    const TNOH& seguinte = *AvancaRobo(rota, dados)->Proximo;
    co_await MoveAdversarios(partida.Janela, dados, *seguinte.Estado);
    partida.ConfereColisoes(PassoDaColisao::Rota);
    if (*seguinte.Estado != dados.Objetivo) co_return std::nullopt;
    co_return co_await ChutaBola(partida, seguinte);
}

bool TempoEsgotado(TJanela& janela, int32_t ciclosCompletos) {
    // The text is read again in each cycle. With "30", cycle 29 goes on (30 <= 29 fails) and cycle
    // 30 ends the match; zero or less still lets the first cycle play, since Joga asks after the
    // moves.
    return StrToInt(janela.TextoTimeout()) <= ciclosCompletos;
}

// The references are used across suspensions, so what they name must outlive the task; BStartClick
// keeps the options and the lines in its own frame while it waits.
TTarefa<ResultadoPartida> Joga(TJanela& janela, const OpcoesPartida& opcoes, const std::vector<std::string>& linhas) {
    TContextoPartida partida(janela, opcoes);
    TArquivoDados& dados = partida.Dados;

    const TLeituraDaConfiguracao leitura = CarregaCena(janela, linhas, dados);
    dados.GeraAlvos();
    // Told after GeraAlvos, so that the kick positions are there to see, and before the check
    // below, so that a scene without any is reported too.
    partida.Carregou(leitura);
    if (dados.Alvos.Count() == 0) {
        co_await Mensagem("Configuração Inválida");
        co_return ResultadoPartida::Invalida;
    }

    for (int32_t ciclo = 1;; ciclo = Soma32(ciclo, 1)) {
        if (janela.FimDeJogo) co_return ResultadoPartida::Parada;
        partida.Planeja(MomentoDaBusca::Ciclo);
        const TRota rota(partida.Busca);
        co_await mostraResultado(janela, rota, dados,
                                 rota.Tipo() == TipoDeRota::VariosPassos ? PassoDoRobo::SegueARota
                                                                         : PassoDoRobo::Parado);
        // A stop asked for while the route was being shown ends the match before the robot moves.
        if (janela.FimDeJogo) co_return ResultadoPartida::Parada;

        const std::optional<FimDoVoo> voo = co_await AvancaEChuta(partida, rota);
        partida.TerminaCiclo(ciclo);
        // A save outranks the timeout, and the timeout a goal: with timeout 30, a save in cycle 30
        // gives Defesa, a goal in it Tempo.
        if (voo == FimDoVoo::Defesa) co_return ResultadoPartida::Defesa;

        if (TempoEsgotado(janela, ciclo)) {
            co_await Mensagem("Fim de Jogo (Tempo Esgotado)");
            co_return ResultadoPartida::Tempo;
        }
        dados.GeraAlvos();
        if (voo == FimDoVoo::Gol) co_return ResultadoPartida::Gol;
    }
}

}  // namespace

TComando<ResultadoPartida> BStartClick(TJanela& janela, OpcoesPartida opcoes) {
    // A stop left from an earlier match would end this one at the top of its first cycle.
    janela.FimDeJogo = false;
    const std::vector<std::string> linhas = janela.LinhasConfiguracao();
    if (linhas.empty()) co_return ResultadoPartida::Vazia;
    const std::optional<ResultadoPartida> resultado = co_await ExecutaComando(Joga(janela, opcoes, linhas), opcoes.Registro);
    co_return resultado.value_or(ResultadoPartida::Erro);
}

}  // namespace tardomil
