// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/relato_eventos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "runner/simulador.h"
#include "simulation/carrega_cena.h"
#include "world/texto_configuracao.h"

using namespace tardomil;

namespace {

using Linhas = std::vector<std::string>;

struct Execucao {
    Linhas log;
    Desfecho desfecho;
};

// A scenario run without a seed gets seed 0, so its log is repeatable; a seed chosen by the test
// is kept. The options are taken by value, so the caller's copy stays as it was.
Execucao Executa(const Linhas& cenario, OpcoesSimulador opcoes = {}) {
    opcoes.Semente = opcoes.Semente.value_or(0);
    std::ostringstream saida;
    TRelatoEventos relato(saida);
    const Desfecho desfecho = ExecutaCenario(opcoes, cenario, relato);
    return {DivideLinhas(saida.str()), desfecho};
}

// A robot four columns from the ball, no opponent, no goalkeeper: the first cycle
// cannot reach the ball.
const Linhas kSemChuteNoPrimeiroCiclo = {"0", "6 7", "10 7", "0 0", "20 5 5"};
// The robot is painted blue, the ball white and the goal black, one line for each goal cell: "20 5
// 5" covers rows 5 to 9 of column 20. The goalkeeper's "0 0" leaves no line.
const Linhas kCarga = {"limpa",
                       "pinta 6 7 clBlue",
                       "pinta 10 7 clWhite",
                       "pinta 20 5 clBlack",
                       "pinta 20 6 clBlack",
                       "pinta 20 7 clBlack",
                       "pinta 20 8 clBlack",
                       "pinta 20 9 clBlack"};

// What the planner itself finds for that scenario's first search.
struct PrimeiraBusca {
    int32_t escolhas = 0;
    std::vector<TEstado> rota;  // robot to ball

    // Repeats by hand what the match does before its first step. The scene has to be loaded before
    // the targets are generated, and both come before the search, which reads them from dados.
    PrimeiraBusca() {
        TJanelaMemoria rascunho;
        TArquivoDados dados;
        CarregaCena(rascunho, kSemChuteNoPrimeiroCiclo, dados);
        dados.GeraAlvos();
        TBuscaA busca;
        busca.Busca(dados);
        escolhas = busca.Escolhas();
        // The final node is the ball's end of the route and each Pai leads one step back, so
        // inserting at the front turns the chain round to run from robot to ball.
        for (const TNOH* n = busca.NohFinal; n; n = n->Pai) rota.insert(rota.begin(), *n->Estado);
    }

    // The format of the log's search line: the number of picks, then one "X,Y" for each cell, here
    // from 6,7 to 10,7.
    std::string Linha() const {
        std::string linha = "busca " + std::to_string(escolhas);
        for (const TEstado& c : rota) linha += " " + std::to_string(c.X) + "," + std::to_string(c.Y);
        return linha;
    }
};

// The two frames of the first step: the ball stays, the robot moves on its route.
Linhas QuadrosDoPrimeiroPasso(const TEstado& passo) {
    // In the second frame each piece has its old cell painted green before it is painted in its
    // new one. The ball has not moved, so the same cell turns green and then white again.
    return {"pinta 10 7 clWhite", "pinta 6 7 clBlue",
            "pinta 10 7 clGreen", "pinta 10 7 clWhite",
            "pinta 6 7 clGreen",  "pinta " + std::to_string(passo.X) + " " + std::to_string(passo.Y) + " clBlue"};
}

Linhas Junta(std::initializer_list<Linhas> partes) {
    Linhas tudo;
    for (const auto& parte : partes) tudo.insert(tudo.end(), parte.begin(), parte.end());
    return tudo;
}

class RegistroDeEventos : public testing::Test {
protected:
    // The route counts the robot's own cell, so four steps from column 6 to column 10 make five
    // cells. The expected logs are built on the second of them.
    void SetUp() override {
        ASSERT_EQ(busca.rota.size(), 5u) << "four steps to the ball";
        ASSERT_EQ(busca.rota.back().X, 10);
    }

    // Members are initialised in the order of their declaration, and primeiroCiclo reads busca, so
    // busca has to stay first.
    PrimeiraBusca busca;
    Linhas primeiroCiclo = Junta({kCarga, {busca.Linha()}, QuadrosDoPrimeiroPasso(busca.rota[1])});
};

TEST_F(RegistroDeEventos, ComUmCicloOTimeoutDecideOFim) {
    // The timeout takes effect only after a whole cycle: even "-3" lets the first cycle play
    // before time is up, and a text that is no number gives its error after that cycle, not before
    // the match.
    const Linhas tempo = {"mensagem Fim de Jogo (Tempo Esgotado)", "fim tempo"};
    const struct {
        std::string timeout;
        Linhas fim;
        ResultadoPartida desfecho;
    } casos[] = {
        {"1", tempo, ResultadoPartida::Tempo},
        {"-3", tempo, ResultadoPartida::Tempo},
        {"1x", {"erro '1x' is not a valid integer value.", "fim erro"}, ResultadoPartida::Erro},
        {"", {"erro '' is not a valid integer value.", "fim erro"}, ResultadoPartida::Erro},
    };
    for (const auto& caso : casos) {
        OpcoesSimulador opcoes;
        opcoes.Timeout = caso.timeout;
        const Execucao e = Executa(kSemChuteNoPrimeiroCiclo, opcoes);
        EXPECT_EQ(e.log, Junta({primeiroCiclo, caso.fim})) << "--timeout '" << caso.timeout << "'";
        EXPECT_EQ(e.desfecho, caso.desfecho);
    }
}

TEST_F(RegistroDeEventos, PararAposClicaNoFimDeJogoDuranteAqueleProcessamento) {
    // The first frame, the second and the end of the step animation are the first
    // three processings of events; a click in any of them stops after that step.
    for (int64_t vez : {1, 2, 3}) {
        OpcoesSimulador opcoes;
        opcoes.PararApos = vez;
        const Execucao e = Executa(kSemChuteNoPrimeiroCiclo, opcoes);
        // All three clicks give the same log: the step under way is finished, no second search
        // begins, and no message is shown before "fim parada".
        EXPECT_EQ(e.log, Junta({primeiroCiclo, {"fim parada"}})) << "--parar-apos " << vez;
    }
}

TEST_F(RegistroDeEventos, PararAposAlemDoFimNaoMudaNada) {
    OpcoesSimulador opcoes;
    opcoes.Timeout = "1";
    // One cycle has three processings of events and the timeout ends the match after it, so the
    // fourth is never reached.
    opcoes.PararApos = 4;
    EXPECT_EQ(Executa(kSemChuteNoPrimeiroCiclo, opcoes).log.back(), "fim tempo");
}

TEST(RegistroDeEventosComSemente, MesmaSementeRepeteAPartidaAleatoria) {
    const Linhas exemplo = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};
    OpcoesSimulador opcoes;
    opcoes.Caixas[Caixa::CBAdversario] = true;
    opcoes.Semente = 4294967295u;  // the clock wraps to 0 at its next reading
    const Execucao primeira = Executa(exemplo, opcoes);
    EXPECT_EQ(Executa(exemplo, opcoes).log, primeira.log);
    // Guards the back() below, which needs at least one line.
    ASSERT_FALSE(primeira.log.empty());
    EXPECT_EQ(primeira.log.back(), "fim " + std::string(PalavraDoDesfecho(primeira.desfecho)));
}

TEST(RegistroDeEventosSemPartida, TextoVazioNaoFazNada) {
    // With no text at all the field is not even cleared: there is no "limpa" line before the end.
    const Execucao e = Executa({});
    EXPECT_EQ(e.log, Linhas{"fim vazia"});
    EXPECT_EQ(e.desfecho, ResultadoPartida::Vazia);
}

TEST(RegistroDeEventosSemPartida, SemPosicaoDeChuteEhInvalida) {
    // The whole scene is painted before the match is refused, so the message comes after the last
    // goal cell.
    const Execucao e = Executa({"0", "3 7", "10 2", "0 0", "20 5 5"});
    EXPECT_EQ(e.log, (Linhas{"limpa", "pinta 3 7 clBlue", "pinta 10 2 clWhite", "pinta 20 5 clBlack",
                             "pinta 20 6 clBlack", "pinta 20 7 clBlack", "pinta 20 8 clBlack", "pinta 20 9 clBlack",
                             "mensagem Configuração Inválida", "fim invalida"}));
}

TEST(RegistroDeEventosSemPartida, ValorQueNaoConverteTerminaNumErro) {
    // Values are painted as they are read: the robot is already on the field when the ball's
    // column fails to convert, and nothing after it is painted.
    const Execucao e = Executa({"1", "3 7", "dez 7"});
    EXPECT_EQ(e.log, (Linhas{"limpa", "pinta 3 7 clBlue", "erro 'dez' is not a valid integer value.", "fim erro"}));
    EXPECT_EQ(e.desfecho, ResultadoPartida::Erro);
}

TEST(RegistroDeEventosSemPartida, PinturaForaDoCampoNaoApareceEDentroSempreAparece) {
    OpcoesSimulador opcoes;
    opcoes.Atualizar = true;
    // Robot and ball off the field; the second opponent repaints the first one's cell.
    const Execucao e = Executa({"2", "-1 3", "3 25", "0 0", "20 5 1", "20 5 0 0", "20 5 0 0"}, opcoes);
    // The robot's column -1 and the ball's row 25 leave no line, while the opponents paint over
    // the goal cell, once each. The field update's message ends in a full stop; the one shown when
    // a match is refused has none.
    EXPECT_EQ(e.log, (Linhas{"limpa", "pinta 20 5 clBlack", "pinta 20 5 clRed", "pinta 20 5 clRed",
                             "mensagem Configuração Inválida.", "fim campo"}));
}

struct CasoAtualizar {
    Linhas cenario;
    Linhas log;
    Desfecho desfecho;  // nothing when the update ran to its end

    // GoogleTest calls this to show the parameter of a failing case, which then reads as the
    // scenario's lines instead of raw bytes.
    friend void PrintTo(const CasoAtualizar& caso, std::ostream* saida) {
        for (const auto& linha : caso.cenario) *saida << linha << " / ";
    }
};

class Atualizar : public testing::TestWithParam<CasoAtualizar> {};

TEST_P(Atualizar, RodaAAtualizacaoDoCampoETerminaEmCampoOuErro) {
    OpcoesSimulador opcoes;
    opcoes.Atualizar = true;
    const Execucao e = Executa(GetParam().cenario, opcoes);
    EXPECT_EQ(e.log, GetParam().log);
    // An empty outcome goes with "fim campo", even when the configuration was reported as invalid;
    // only a failed conversion gives an outcome here.
    EXPECT_EQ(e.desfecho, GetParam().desfecho);
}

INSTANTIATE_TEST_SUITE_P(
    RegistroDeEventos, Atualizar,
    testing::Values(
        // As after opening an empty file: the update runs anyway.
        CasoAtualizar{{}, {"limpa", "fim campo"}, std::nullopt},
        CasoAtualizar{{"0", "3 7", "10 7", "4 4", "20 7 1"},
                      {"limpa", "pinta 3 7 clBlue", "pinta 10 7 clWhite", "pinta 4 4 clMaroon", "pinta 20 7 clBlack",
                       "fim campo"},
                      std::nullopt},
        CasoAtualizar{
            {"0", "3 7", "10 7", "0 0", "20 7 0"},
            {"limpa", "pinta 3 7 clBlue", "pinta 10 7 clWhite", "mensagem Configuração Inválida.", "fim campo"},
            std::nullopt},
        CasoAtualizar{{"$"}, {"limpa", "erro '$' is not a valid integer value.", "fim erro"}, ResultadoPartida::Erro}));

TEST(RegistroDeEventosSemPartida, AtualizarRespeitaSemGoleiro) {
    OpcoesSimulador opcoes;
    opcoes.Atualizar = true;
    opcoes.Caixas[Caixa::CBGoleiro] = false;
    const Execucao e = Executa({"0", "3 7", "10 7", "4 4", "20 7 1"}, opcoes);
    // The same scenario with default options paints this line, as the second case of the suite
    // above shows, so its absence comes from the unticked box.
    EXPECT_EQ(std::count(e.log.begin(), e.log.end(), "pinta 4 4 clMaroon"), 0);
}

}  // namespace
