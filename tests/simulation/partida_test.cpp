// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/partida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoio/janela_registro.h"

using namespace tardomil;

namespace {

using Textos = std::vector<std::string>;

// Plays whole matches against an in-memory window and checks how they end, which messages they
// show and how many cycles and searches they take. A test puts the scene's text, the timeout and
// the boxes into the window, then calls Joga, which runs the match to its end and fills an
// Observacao through the match's callbacks. Tests that must act in the middle of a match hook
// AoProcessarEventos and count its calls, three per animation, so their event numbers depend on
// that count and on the order of animations. Where the order of painting matters, TJanelaRegistro
// takes the place of the plain window and its log is searched.
const std::string Gol = "GOOOOOOOOOOOLLLLLLLLLLL!";
const std::string TempoEsgotado = "Fim de Jogo (Tempo Esgotado)";

// The robot two columns left of the ball: it steps onto the kick position (9, 7)
// in the first cycle and kicks at once; at strength 2 the ball reaches the goal
// column 20 in five flight steps.
const Textos ChuteNoPrimeiroCiclo = {"0", "8 7", "10 7", "0 0", "20 5 5"};
// The worked example: the robot needs several cycles to reach the ball.
const Textos RoboLonge = {"0", "3 7", "10 7", "0 0", "20 5 5"};

// What a match left for the tests to look at.
struct Observacao {
    int32_t buscas = 0;
    // Gets one entry at the end of a cycle, so a match that stops or fails before its first cycle
    // ends leaves it empty.
    std::vector<int32_t> ciclos;
    // Overwritten at the end of every cycle: after the match they hold the last finished cycle's
    // cells, not positions reached in a cycle that was cut short.
    TEstado robo, bola;
    TAdversario primeiroAdversario;
};

// Runs one match to its end and returns its result. The callbacks write into obs by reference
// while Conduz drives the match, so the counts are complete on return. Nothing is reset here: a
// second call with the same obs would add to the first call's counts, and the window keeps its
// messages.
ResultadoPartida Joga(TJanelaMemoria& janela, Observacao& obs, int32_t limiteBusca = LimiteBuscaPadrao) {
    OpcoesPartida opcoes;
    opcoes.LimiteBusca = limiteBusca;
    opcoes.AposBusca = [&](const TBuscaA&) { ++obs.buscas; };
    opcoes.AposCiclo = [&](const TArquivoDados& dados, int32_t ciclo) {
        obs.ciclos.push_back(ciclo);
        obs.robo = dados.Robo;
        obs.bola = {dados.Bola.X, dados.Bola.Y};
        // Items throws on an index outside the list, so scenes without opponents must skip this
        // copy.
        if (dados.Adversarios.Count() > 0) obs.primeiroAdversario = dados.Adversarios.Items(0);
    };
    return Conduz(janela, BStartClick(janela, opcoes));
}

TEST(Partida, TextoVazioNaoFazNadaAlemDeLimparOPedidoDeParada) {
    TJanelaRegistro janela;
    // Left over from an earlier stop: the start must clear the flag even when there is no text to
    // play.
    janela.FimDeJogo = true;
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Vazia);
    EXPECT_FALSE(janela.FimDeJogo);
    EXPECT_TRUE(janela.Registro.empty());
    EXPECT_EQ(obs.buscas, 0);
}

TEST(Partida, SemPosicaoDeChuteAvisaSemPontoENaoPlaneja) {
    TJanelaMemoria janela;
    // The ball at row 2 is ten columns from a goal that spans rows 5 to 9. Neither the straight
    // shot (row 2) nor the diagonals (rows 12 and -8) end in the goal, so there is no cell to kick
    // from.
    janela.Configuracao = {"0", "3 7", "10 2", "0 0", "20 5 5"};
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Invalida);
    EXPECT_EQ(janela.Mensagens, Textos{"Configuração Inválida"});
    EXPECT_EQ(obs.buscas, 0);
    EXPECT_EQ(janela.Cor(10, 2), clWhite) << "o campo mostra o que a leitura pintou";
}

TEST(Partida, CampoELimpoUmaSoVezPelaLeitura) {
    TJanelaRegistro janela;
    janela.Configuracao = RoboLonge;
    janela.Timeout = "1";
    Observacao obs;
    Joga(janela, obs);
    // The field has 25 by 15 cells, so clearing it makes 375 log entries. The corner (24, 14) is
    // never visited by an entity here, hence a second green entry for it would mean a second
    // clearing.
    EXPECT_EQ(std::count(janela.Registro.begin(), janela.Registro.end(), "24,14 clGreen"), 1);
    // Entries 0 to 374 are the clearing, which makes 375 the first entity painted.
    EXPECT_EQ(janela.Registro.at(375), "3,7 clBlue") << "o robô é a primeira entidade pintada";
}

TEST(Partida, ChuteViraGolEFimDoVooEncerraAPartida) {
    TJanelaMemoria janela;
    janela.Configuracao = ChuteNoPrimeiroCiclo;
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Gol);
    EXPECT_EQ(janela.Mensagens, Textos{Gol});
    EXPECT_EQ(obs.ciclos, std::vector<int32_t>{1}) << "o voo inteiro pertence ao ciclo do chute";
    // The ball goes from column 10 to 20 two columns at a time, which takes five steps. With
    // replanning on, each step adds a search to the cycle's own.
    EXPECT_EQ(obs.buscas, 1 + 5) << "uma busca no ciclo e uma por passo do voo";
    EXPECT_EQ(obs.bola.X, 20);
    EXPECT_EQ(obs.bola.Y, 7);
}

TEST(Partida, SemReplanejamentoORoboFicaNaPosicaoDeChute) {
    TJanelaMemoria janela;
    janela.Configuracao = ChuteNoPrimeiroCiclo;
    janela.Caixas[Caixa::CBPoschute] = false;
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Gol);
    // Only the cycle's search is left: with the box unchecked the five flight steps plan nothing,
    // and the robot stays where it kicked from.
    EXPECT_EQ(obs.buscas, 1);
    EXPECT_EQ(obs.robo.X, 9);
    EXPECT_EQ(obs.robo.Y, 7);
}

TEST(Partida, GolNoCicloDoTempoEsgotadoMostraAsDuasMensagens) {
    TJanelaMemoria janela;
    janela.Configuracao = ChuteNoPrimeiroCiclo;
    janela.Timeout = "1";
    Observacao obs;
    // The timeout is checked after the flight, at the end of the same cycle, so the goal's message
    // comes first but the match's result is the timeout.
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Tempo);
    EXPECT_EQ(janela.Mensagens, (Textos{Gol, TempoEsgotado}));
}

TEST(Partida, DefesaEncerraNaHoraSemMensagemDeTempo) {
    TJanelaMemoria janela;
    // The goalkeeper at (19, 7) steps to (18, 7) when the ball reaches column 16,
    // the first column of its area of 4: the ball's next cell is its cell.
    janela.Configuracao = {"0", "8 7", "10 7", "19 7", "20 5 5"};
    janela.Timeout = "1";
    Observacao obs;
    // A save ends the match before the timeout check, unlike a goal: with the same timeout of 1 no
    // time message may follow.
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Defesa);
    EXPECT_EQ(janela.Mensagens, Textos{"Goleiro Defendeu"});
    EXPECT_EQ(janela.Cor(18, 7), clMaroon);
    EXPECT_EQ(janela.Cor(19, 7), clGreen);
    // The ball stays on the cell it had when its next cell, 16 + 2 = 18, met the goalkeeper. It is
    // not moved onto him.
    EXPECT_EQ(obs.bola.X, 16);
}

TEST(Partida, SemGoleiroAtivoTodoVooTerminaEmGol) {
    TJanelaMemoria janela;
    // The same scene as the save above, so the unchecked box alone accounts for the different
    // ending.
    janela.Configuracao = {"0", "8 7", "10 7", "19 7", "20 5 5"};
    janela.Caixas[Caixa::CBGoleiro] = false;
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Gol);
}

TEST(Partida, BolaQuePassaDoFimDosInteirosAindaMarcaGol) {
    TJanelaMemoria janela;
    // The goal in the last column a 32-bit integer can name: the ball's column, two
    // at a time, wraps past it instead of reaching it.
    janela.Configuracao = {"0", "2147483642 7", "2147483644 7", "0 0", "2147483647 5 5"};
    janela.Caixas[Caixa::CBPoschute] = false;
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Gol);
    EXPECT_EQ(janela.Mensagens, Textos{Gol});
}

class TimeoutCurto : public testing::TestWithParam<std::string> {};

// Zero and negative limits still allow one cycle because the limit is compared after the cycle has
// run. Leading blanks and the Pascal hexadecimal form "$0" convert like plain numbers.
TEST_P(TimeoutCurto, UmSoCicloEDepoisTempoEsgotado) {
    TJanelaMemoria janela;
    janela.Configuracao = RoboLonge;
    janela.Timeout = GetParam();
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Tempo);
    EXPECT_EQ(obs.ciclos, std::vector<int32_t>{1});
    EXPECT_EQ(janela.Mensagens, Textos{TempoEsgotado});
}

INSTANTIATE_TEST_SUITE_P(Partida, TimeoutCurto, testing::Values("1", "0", "-3", "  1", "$0"));

TEST(Partida, TimeoutPadraoTerminaNoTrigesimoCiclo) {
    TJanelaMemoria janela;
    // The robot stands on the ball's cell: every route is without a step, so it
    // waits cycle after cycle and never kicks.
    janela.Configuracao = {"0", "10 7", "10 7", "0 0", "20 5 5"};
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Tempo);
    // The window's Timeout is left at its default. The thirtieth cycle is played in full before
    // the match ends, so the limit is inclusive.
    EXPECT_EQ(obs.ciclos.size(), 30u);
    EXPECT_EQ(janela.Mensagens, Textos{TempoEsgotado});
}

TEST(Partida, TimeoutLidoEmCadaCiclo) {
    TJanelaMemoria janela;
    janela.Configuracao = RoboLonge;
    int32_t eventos = 0;
    // Changed during the second cycle's animation: it applies at that cycle's end.
    janela.AoProcessarEventos = [&] {
        // Events 1 to 3 belong to the first cycle, so the fourth is the first event of the second.
        // Had the limit been read once at the start, the match would go on past cycle 2.
        if (++eventos == 4) janela.Timeout = "2";
    };
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Tempo);
    EXPECT_EQ(obs.ciclos, (std::vector<int32_t>{1, 2}));
}

class TimeoutInvalido : public testing::TestWithParam<std::string> {};

// The text is converted only at the end of a cycle, so a bad value does not prevent the first one:
// it is recorded in ciclos and the error follows. A blank after the number fails although one
// before it is accepted.
TEST_P(TimeoutInvalido, ErroDeConversaoEncerraAPartidaNoFimDoCiclo) {
    TJanelaMemoria janela;
    janela.Configuracao = RoboLonge;
    janela.Timeout = GetParam();
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Erro);
    EXPECT_EQ(janela.Erros, Textos{"'" + GetParam() + "' is not a valid integer value."});
    EXPECT_TRUE(janela.Mensagens.empty());
    EXPECT_EQ(obs.ciclos, std::vector<int32_t>{1});
}

INSTANTIATE_TEST_SUITE_P(Partida, TimeoutInvalido, testing::Values("", "trinta", "30 ", "3.0"));

TEST(Partida, ValorInvalidoNaConfiguracaoVaiParaACaixaDeErro) {
    using namespace std::string_literals;
    const struct {
        std::string linha, erro;
    } casos[] = {
        {"3 sete", "'sete' is not a valid integer value."},
        // The text goes on past a NUL byte, which the box writes out.
        {"3 x\0yz"s, "'x\\0yz' is not a valid integer value."},
    };
    for (const auto& caso : casos) {
        TJanelaMemoria janela;
        janela.Configuracao = {"0", caso.linha};
        Observacao obs;
        EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Erro);
        EXPECT_EQ(janela.Erros, Textos{caso.erro});
        EXPECT_EQ(obs.buscas, 0);
    }
}

TEST(Partida, MenosAdversariosQueODeclaradoFalhaNaPrimeiraFaseDosAdversarios) {
    TJanelaMemoria janela;
    // Two opponents are declared and one is given. The opponents' phase counts up to the declared
    // number, so it asks for index 1 in a list that holds only index 0.
    janela.Configuracao = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1"};
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Erro);
    EXPECT_EQ(janela.Erros, Textos{"List index out of bounds (1)"});
    // The phase that fails comes after the animation and before the end of the cycle, which is why
    // time has been slept but no cycle was recorded.
    EXPECT_EQ(janela.TotalDormidoMs, 2000u) << "depois da primeira animação";
    EXPECT_TRUE(obs.ciclos.empty());
}

TEST(Partida, ParadaDuranteAAnimacaoEncerraSemMensagem) {
    TJanelaMemoria janela;
    janela.Configuracao = RoboLonge;
    janela.AoProcessarEventos = [&] { janela.FimDeJogo = true; };
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Parada);
    EXPECT_TRUE(janela.Mensagens.empty());
    EXPECT_TRUE(obs.ciclos.empty()) << "o robô não chega a avançar";
    // The animation paints the robot on its next cell before the stop is seen, so the field is one
    // step ahead of the scene, where the robot has not advanced.
    EXPECT_EQ(janela.Cor(4, 7), clBlue) << "o campo mostra o último quadro";
    EXPECT_EQ(janela.Cor(3, 7), clGreen);
}

TEST(Partida, ParadaDuranteOVooTerminaOPassoECicloSegue) {
    TJanelaMemoria janela;
    janela.Configuracao = ChuteNoPrimeiroCiclo;
    // Strength 1 moves the ball one column per step, so a single finished step takes it from 10 to
    // 11.
    janela.Controles[Controle::ScrollBola] = 1;
    int32_t eventos = 0;
    // Events 1 to 3 belong to the cycle's animation, 4 to 6 to the first flight step.
    janela.AoProcessarEventos = [&] {
        if (++eventos == 4) janela.FimDeJogo = true;
    };
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Parada);
    EXPECT_TRUE(janela.Mensagens.empty());
    // The stop cuts the flight short but not the cycle around it, so the end-of-cycle callback
    // still runs once.
    EXPECT_EQ(obs.ciclos, std::vector<int32_t>{1});
    EXPECT_EQ(obs.bola.X, 11) << "o passo do voo em curso termina";
}

TEST(Partida, ParadaNoUltimoPassoDoVooAindaMarcaOGol) {
    TJanelaMemoria janela;
    janela.Configuracao = ChuteNoPrimeiroCiclo;
    janela.Timeout = "1";
    int32_t eventos = 0;
    // The fifth flight step's animation holds events 16 to 18.
    janela.AoProcessarEventos = [&] {
        // The cycle's animation takes events 1 to 3 and flight step k takes 3k + 1 to 3k + 3, so
        // step 5 begins at event 16.
        if (++eventos == 16) janela.FimDeJogo = true;
    };
    Observacao obs;
    // The last step completes and scores before the stop could take effect, and the timeout check
    // then decides the result, so it is not Parada.
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Tempo);
    EXPECT_EQ(janela.Mensagens, (Textos{Gol, TempoEsgotado}));
}

TEST(Partida, SemRotaORoboEsperaEOsAdversariosSeguem) {
    TJanelaRegistro janela;
    janela.Configuracao = {"1", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1"};
    janela.Timeout = "2";
    janela.Caixas[Caixa::CBPlan] = true;
    Observacao obs;
    // One pick takes only the start node: no search can succeed.
    EXPECT_EQ(Joga(janela, obs, 1), ResultadoPartida::Tempo);
    EXPECT_EQ(obs.robo.X, 3);
    EXPECT_EQ(obs.robo.Y, 7);
    // The opponent starts at (15, 3) with velocity (0, 1), and two cycles take it to row 5
    // although the robot never moves.
    EXPECT_EQ(janela.Cor(15, 5), clRed);
    EXPECT_EQ(janela.Mensagens, Textos{TempoEsgotado}) << "nenhuma rota a mostrar";
    // The clearing also paints (3, 7) green, so the search must begin after those 375 entries to
    // find the first animated frame.
    const auto depoisDaLeitura = janela.Registro.begin() + 375;
    const auto quadro1 = std::find(depoisDaLeitura, janela.Registro.end(), "3,7 clGreen");
    ASSERT_NE(quadro1, janela.Registro.end());
    EXPECT_EQ(*std::next(quadro1), "3,7 clBlue") << "o robô aparece parado na sua célula";
}

TEST(Partida, AoLadoDaBolaChutaDeOndeEsta) {
    TJanelaRegistro janela;
    janela.Configuracao = {"0", "9 7", "10 7", "0 0", "20 5 5"};
    janela.Caixas[Caixa::CBPoschute] = false;
    janela.Caixas[Caixa::CBPlan] = true;
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Gol);
    const std::string rota = "Rota Mostrada em Verde Claro";
    // Six route messages: one for the cycle and one for each of the five flight steps. All of them
    // precede the goal's message.
    EXPECT_EQ(janela.Mensagens, (Textos{rota, rota, rota, rota, rota, rota, Gol}))
        << "a rota de um passo, mostrada no ciclo e de novo em cada um dos cinco passos do voo";
    EXPECT_EQ(obs.robo.X, 9);
    EXPECT_EQ(obs.bola.X, 20);
    EXPECT_EQ(std::count(janela.Registro.begin(), janela.Registro.end(), "10,7 clBlue"), 0)
        << "o robô nunca é desenhado na célula da bola";
    // The route holds only the robot's cell and the ball's, with no cell between them to paint as
    // part of the way.
    EXPECT_EQ(std::count(janela.Registro.begin(), janela.Registro.end(), "10,7 clLime"), 0);
}

TEST(Partida, ReplanejamentoNoVooFazORoboSeguirABola) {
    TJanelaMemoria janela;
    janela.Configuracao = {"0", "9 7", "10 7", "0 0", "13 5 5"};
    janela.Controles[Controle::ScrollBola] = 1;
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Gol);
    EXPECT_EQ(obs.bola.X, 13);
    // With strength 1 the ball needs three steps from 10 to 13, and the robot follows from 9 by as
    // many columns.
    EXPECT_EQ(obs.robo.X, 12) << "uma coluna por passo do voo, desde a posição de chute";
}

TEST(Partida, ReplanejamentoDesligadoDuranteAAnimacaoDeixaORoboParado) {
    TJanelaMemoria janela;
    janela.Configuracao = ChuteNoPrimeiroCiclo;
    int32_t eventos = 0;
    // Unchecked during the first flight step's animation, after that step's search.
    janela.AoProcessarEventos = [&] {
        if (++eventos == 4) janela.Caixas[Caixa::CBPoschute] = false;
    };
    Observacao obs;
    EXPECT_EQ(Joga(janela, obs), ResultadoPartida::Gol);
    // The cycle's search and the first flight step's have run by event 4. The box is looked at
    // again after the animation, so the route already found is not followed, and later steps do
    // not search.
    EXPECT_EQ(obs.buscas, 2);
    EXPECT_EQ(obs.robo.X, 9);
    EXPECT_EQ(obs.robo.Y, 7);
}

TEST(Partida, SemRotaNoVooORoboFicaParado) {
    TJanelaRegistro janela;
    janela.Configuracao = ChuteNoPrimeiroCiclo;
    Observacao obs;
    // Two picks find the cycle's route onto the kick position; the flight's
    // routes, three steps and more, are never found.
    EXPECT_EQ(Joga(janela, obs, 2), ResultadoPartida::Gol);
    // A failed search does not end the replanning: every flight step tries again, which gives the
    // same 1 + 5 searches as a flight with routes.
    EXPECT_EQ(obs.buscas, 6);
    EXPECT_EQ(obs.robo.X, 9);
    EXPECT_EQ(obs.robo.Y, 7);
    EXPECT_EQ(std::count(janela.Registro.begin(), janela.Registro.end(), "10,7 clBlue"), 0);
}

struct CasoAtaque {
    const char* nome;
    Textos configuracao;
    // The velocity expected after one cycle. An opponent at rest takes the sign of the distance to
    // its target on each axis, so the pair tells neighbouring targets apart: from (9, 2), the
    // target (9, 7) gives (0, 1), while (10, 7) gives (1, 1) and (8, 7) gives (-1, 1).
    int32_t Dx, Dy;
};

class AlvoDoAtaque : public testing::TestWithParam<CasoAtaque> {};

TEST_P(AlvoDoAtaque, AdversarioMiraACelulaCertaNoPrimeiroCiclo) {
    TJanelaMemoria janela;
    janela.Configuracao = GetParam().configuracao;
    janela.Caixas[Caixa::CBAtaque] = true;
    janela.Timeout = "1";
    Observacao obs;
    Joga(janela, obs);
    // Stops here if no cycle finished, since primeiroAdversario would then still hold its initial
    // value.
    ASSERT_EQ(obs.ciclos, std::vector<int32_t>{1});
    EXPECT_EQ(obs.primeiroAdversario.Dx, GetParam().Dx) << GetParam().nome;
    EXPECT_EQ(obs.primeiroAdversario.Dy, GetParam().Dy) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(
    Partida, AlvoDoAtaque,
    testing::Values(
        // The route (7, 7), (8, 7), (9, 7), (10, 7): the robot moves to (8, 7) and
        // the opponent aims at (9, 7), the cell after it.
        CasoAtaque{"a célula depois do robô", {"1", "7 7", "10 7", "0 0", "20 5 5", "9 2 0 0"}, 0, 1},
        // Without a step the robot waits, and its own cell is the target.
        CasoAtaque{"o robô que espera", {"1", "10 7", "10 7", "0 0", "20 5 5", "12 2 0 0"}, -1, 1},
        // Beside the ball the robot kicks at once; the ball's cell is the target.
        CasoAtaque{"a bola chutada de onde o robô está", {"1", "9 7", "10 7", "0 0", "20 5 5", "9 2 0 0"}, 1, 1}));

TEST(Partida, SegundaPartidaRecomecaDoTexto) {
    TJanelaMemoria janela;
    janela.Configuracao = ChuteNoPrimeiroCiclo;
    Observacao primeira, segunda;
    Joga(janela, primeira);
    EXPECT_EQ(Joga(janela, segunda), ResultadoPartida::Gol);
    // Equal counts show that the robot and ball start again from the text instead of from where
    // the first match left them.
    EXPECT_EQ(segunda.buscas, primeira.buscas);
    EXPECT_EQ(janela.Mensagens, (Textos{Gol, Gol}));
}

}  // namespace
