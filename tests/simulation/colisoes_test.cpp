// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/colisoes.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"

using namespace tardomil;

namespace {

TEST(Colisoes, PassoDoRoboContraOPassoDeCadaAdversario) {
    struct Caso {
        const char* nome;
        TEstado roboAntes, roboDepois, antes, depois;
        bool colide;
        bool cruzamento;
    };
    const Caso casos[] = {
        {"chegam à mesma célula", {5, 5}, {6, 5}, {7, 5}, {6, 5}, true, false},
        {"parado, é alcançado", {5, 5}, {5, 5}, {6, 5}, {5, 5}, true, false},
        {"trocam de célula num passo reto", {5, 5}, {6, 5}, {6, 5}, {5, 5}, true, true},
        {"trocam de célula na diagonal, que as regras permitem", {5, 5}, {6, 6}, {6, 6}, {5, 5}, false, false},
        {"entra onde o adversário estava, que já saiu", {5, 5}, {6, 5}, {6, 5}, {6, 4}, false, false},
    };
    for (const Caso& c : casos) {
        const std::vector<TEstado> antes = {{20, 20}, c.antes};
        const std::vector<TEstado> depois = {{20, 21}, c.depois};
        const std::vector<TColisao> colisoes = ColisoesDoPasso(c.roboAntes, c.roboDepois, antes, depois);
        if (!c.colide) {
            EXPECT_TRUE(colisoes.empty()) << c.nome;
            continue;
        }
        EXPECT_EQ(colisoes, (std::vector<TColisao>{{c.roboDepois, 1, c.cruzamento}})) << c.nome;
    }
}

struct Contagem {
    std::map<PassoDaColisao, int64_t> porPasso;
    int64_t No(PassoDaColisao passo) const { return porPasso.contains(passo) ? porPasso.at(passo) : 0; }
    int64_t aoColidir = 0;
    int64_t noRegistro = 0;
    std::vector<TColisao> colisoes;
};

Contagem Joga(TJanelaMemoria& janela, TipoPlanejador planejador = TipoPlanejador::Tempo) {
    TRegistroPartida registro;
    Contagem contagem;
    OpcoesPartida opcoes;
    opcoes.Variante.Planejador = planejador;
    opcoes.Registro = &registro;
    opcoes.AoColidir = [&contagem](const TColisao& colisao) {
        ++contagem.aoColidir;
        ++contagem.porPasso[colisao.Passo];
        contagem.colisoes.push_back(colisao);
    };
    Conduz(janela, BStartClick(janela, opcoes));
    for (const TBuscaNaPartida& busca : registro.Buscas())
        contagem.noRegistro += static_cast<int64_t>(busca.Colisoes.size());
    return contagem;
}

// The program's planner never plans onto an opponent, yet its robot can still be met:
// standing still with no route, kicking from where it stands, or while the ball flies.
struct CasoDeEncontro {
    const char* nome;
    std::vector<std::string> configuracao;
    std::map<Caixa, bool> caixas;
    TColisao esperada;
};

class EncontroTest : public testing::TestWithParam<CasoDeEncontro> {};

TEST_P(EncontroTest, ContadoUmaVezComOPassoEOTipo) {
    const CasoDeEncontro& caso = GetParam();
    TJanelaMemoria janela;
    janela.GuardaMensagens = false;
    janela.Timeout = "1";
    janela.Configuracao = caso.configuracao;
    for (const auto& [caixa, marcada] : caso.caixas) janela.Caixas[caixa] = marcada;
    const Contagem contagem = Joga(janela);
    EXPECT_EQ(contagem.colisoes, std::vector<TColisao>{caso.esperada});
    EXPECT_EQ(contagem.noRegistro, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Colisoes, EncontroTest,
    testing::Values(
        // Eight opponents stand round the robot and a ninth steps onto it: no move is
        // left, the search fails and the robot waits where it is.
        CasoDeEncontro{"Encurralado",
                       {"9", "5 5", "12 7", "0 0", "20 5 5", "4 4 0 0", "4 5 0 0", "4 6 0 0", "5 4 0 0", "5 6 0 0",
                        "6 4 0 0", "6 5 0 0", "6 6 0 0", "6 5 -1 0"},
                       {},
                       {{5, 5}, 8, false, PassoDaColisao::Espera}},
        // On the kick position beside the ball the route is the kick itself: the robot
        // stays while an opponent steps onto its cell.
        CasoDeEncontro{"ChuteParado",
                       {"1", "9 7", "10 7", "0 0", "20 5 5", "9 8 0 -1"},
                       {{Caixa::CBGoleiro, false}},
                       {{9, 7}, 0, false, PassoDaColisao::ChuteParado}},
        // Without replanning the robot stays on the kick position (9, 7) for the
        // whole flight; the opponent walks up column 9 onto it in the third step.
        CasoDeEncontro{"VooSemReplanejar",
                       {"1", "8 7", "10 7", "0 0", "20 5 5", "9 11 0 -1"},
                       {{Caixa::CBGoleiro, false}, {Caixa::CBPoschute, false}},
                       {{9, 7}, 0, false, PassoDaColisao::Voo}},
        // Following the ball, the robot steps onto (14, 7) in the flight's last step,
        // which the opponent was to leave; the goal ends the flight first.
        CasoDeEncontro{"UltimoPassoDoVoo",
                       {"1", "8 7", "10 7", "0 0", "20 5 5", "14 2 0 1"},
                       {{Caixa::CBGoleiro, false}},
                       {{14, 7}, 0, false, PassoDaColisao::Voo}}),
    [](const testing::TestParamInfo<CasoDeEncontro>& caso) { return std::string(caso.param.nome); });

// A wall of opponents across the whole field walks toward the robot: a plan that
// takes it for standing walls steps beside it and is run over.
TEST(Colisoes, PlanoDeParedesParadasEncontraUmaParedeQueAnda) {
    TJanelaMemoria janela;
    janela.GuardaMensagens = false;
    janela.Configuracao = {"15", "3 7", "12 7", "0 0", "20 5 5"};
    for (int y = 0; y < 15; ++y) janela.Configuracao.push_back("6 " + std::to_string(y) + " -1 0");
    const Contagem semTempo = Joga(janela, TipoPlanejador::SemTempo);
    EXPECT_GT(semTempo.No(PassoDaColisao::Rota), 0);
    EXPECT_EQ(semTempo.noRegistro, semTempo.aoColidir);
    const Contagem tempo = Joga(janela, TipoPlanejador::Tempo);
    EXPECT_EQ(tempo.aoColidir, 0);
}

// Uniform, random or protecting, each opponent steps by the velocity it had when the
// robot planned, and only then changes it: the program's planner predicts every
// step exactly, so no step along its routes ever meets an opponent. (Attackers
// differ: one may redraw the velocity of another that has not stepped yet.)
TEST(Colisoes, RotasDoPlanejadorDoProgramaNuncaColidemEmCenasLotadas) {
    std::mt19937 gerador(22);
    auto entre = [&gerador](int a, int b) { return std::to_string(std::uniform_int_distribution(a, b)(gerador)); };
    const Caixa comportamentos[] = {Caixa::CBAdversario, Caixa::CBProtetor};
    int64_t colisoesSemTempo = 0;
    for (int cena = 0; cena < 24; ++cena) {
        TJanelaMemoria janela;
        janela.GuardaMensagens = false;
        janela.Relogio = static_cast<uint32_t>(cena);
        if (cena % 3 != 2) janela.Caixas[comportamentos[cena % 3]] = true;
        const int quantos = 25 + cena;
        janela.Configuracao = {std::to_string(quantos), entre(0, 8) + " " + entre(0, 14),
                               entre(9, 16) + " " + entre(5, 9), "0 0", "20 5 9"};
        for (int i = 0; i < quantos; ++i)
            janela.Configuracao.push_back(entre(0, 24) + " " + entre(0, 14) + " " + entre(-1, 1) + " " + entre(-1, 1));
        EXPECT_EQ(Joga(janela).No(PassoDaColisao::Rota), 0) << "cena " << cena;
        colisoesSemTempo += Joga(janela, TipoPlanejador::SemTempo).No(PassoDaColisao::Rota);
    }
    EXPECT_GT(colisoesSemTempo, 0);
}

}  // namespace
