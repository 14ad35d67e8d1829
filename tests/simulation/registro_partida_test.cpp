// SPDX-License-Identifier: GPL-3.0-or-later
// The match's record: one entry per search, in order, with the scene each search
// planned in, the flight flag and the step that followed.
#include "simulation/registro_partida.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"
#include "simulation/rota.h"

using namespace tardomil;

namespace {

// The robot steps onto the kick position (9, 7) in the first cycle and kicks; at
// strength 2 the ball needs five flight steps to reach the goal column.
const std::vector<std::string> ChuteNoPrimeiroCiclo = {"0", "8 7", "10 7", "0 0", "20 5 5"};
// The robot far from the ball: several cycles before the kick.
const std::vector<std::string> RoboLonge = {"0", "3 7", "10 7", "0 0", "20 5 5"};
// A goal two columns from the ball: three kick positions, straight and diagonal.
const std::vector<std::string> GolPerto = {"0", "3 7", "10 7", "0 0", "12 5 5"};

// What every search looked like to the match's own observer.
struct BuscaVista {
    int32_t escolhas;
    std::vector<TEstado> rota;
};

class RegistroDaPartida : public testing::Test {
protected:
    ResultadoPartida Joga(const std::vector<std::string>& configuracao, const std::string& timeout = "30") {
        janela.Configuracao = configuracao;
        janela.Timeout = timeout;
        OpcoesPartida opcoes;
        opcoes.Registro = &registro;
        opcoes.AposBusca = [this](const TBuscaA& busca) { vistas.push_back({busca.Escolhas(), CelulasDaRota(busca)}); };
        opcoes.AposCiclo = [this](const TArquivoDados& dados, int32_t) { roboNoFimDoCiclo.push_back(dados.Robo); };
        return Conduz(janela, BStartClick(janela, opcoes));
    }

    TJanelaMemoria janela;
    TRegistroPartida registro;
    std::vector<BuscaVista> vistas;
    std::vector<TEstado> roboNoFimDoCiclo;
};

TEST_F(RegistroDaPartida, UmaEntradaPorBuscaNaOrdemComAsDoVooMarcadas) {
    ASSERT_EQ(Joga(ChuteNoPrimeiroCiclo), ResultadoPartida::Gol);
    const auto& buscas = registro.Buscas();
    ASSERT_EQ(buscas.size(), vistas.size());
    ASSERT_EQ(buscas.size(), 6u) << "the cycle's search and one per flight step";
    for (size_t i = 0; i < buscas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buscas[i].Ciclo, 1);
        EXPECT_EQ(buscas[i].Voo, i > 0);
        EXPECT_EQ(buscas[i].Escolhas, vistas[i].escolhas);
        EXPECT_EQ(static_cast<int32_t>(buscas[i].Busca.Escolhas.size()), vistas[i].escolhas);
        EXPECT_EQ(buscas[i].Busca.Rota, vistas[i].rota);
        EXPECT_FALSE(buscas[i].DetalheDescartado);
        // Each step is where the next search finds the robot.
        ASSERT_TRUE(buscas[i].Passo);
        if (i + 1 < buscas.size()) {
            EXPECT_EQ(*buscas[i].Passo, buscas[i + 1].Cena.Robo);
        }
    }
    EXPECT_EQ(buscas[0].Cena.Robo, (TEstado{8, 7}));
    EXPECT_EQ(*buscas[0].Passo, (TEstado{9, 7}));
    EXPECT_EQ(*buscas.back().Passo, roboNoFimDoCiclo.back());
    // While the ball flies the search heads for the ball's next cell.
    const TBola& bola = buscas[1].Cena.Bola;
    EXPECT_EQ(bola.Dx, 2);
    EXPECT_EQ(buscas[1].Cena.Objetivo, (TEstado{bola.X + bola.Dx, bola.Y + bola.Dy}));
    EXPECT_FALSE(registro.EmCurso());
}

TEST_F(RegistroDaPartida, CiclosNumeradosEPosicoesDeChuteUmaVezCada) {
    ASSERT_EQ(Joga(GolPerto, "3"), ResultadoPartida::Tempo);
    const auto& buscas = registro.Buscas();
    ASSERT_EQ(buscas.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(buscas[static_cast<size_t>(i)].Ciclo, i + 1);
        EXPECT_EQ(*buscas[static_cast<size_t>(i)].Passo, roboNoFimDoCiclo[static_cast<size_t>(i)]);
    }
    // Alvos holds the same three cells again after every cycle.
    EXPECT_EQ(buscas[2].Cena.Alvos, (std::vector<TEstado>{{9, 7}, {9, 6}, {9, 8}}));
    EXPECT_EQ(registro.Cena()->Robo, (TEstado{3, 7}));
}

TEST_F(RegistroDaPartida, ParadaAntesDoPassoDeixaOPassoEmBranco) {
    janela.AoProcessarEventos = [this] { janela.FimDeJogo = true; };
    ASSERT_EQ(Joga(RoboLonge), ResultadoPartida::Parada);
    ASSERT_EQ(registro.Buscas().size(), 1u);
    EXPECT_FALSE(registro.Buscas()[0].Passo);
}

TEST_F(RegistroDaPartida, PartidaLongaGuardaSoOResumoDasBuscasMaisAntigas) {
    registro.EscolhasGuardadas = 10;
    Joga(RoboLonge, "4");
    const auto& buscas = registro.Buscas();
    ASSERT_EQ(buscas.size(), 4u);
    int64_t detalhadas = 0;
    for (size_t i = 0; i < buscas.size(); ++i) {
        EXPECT_EQ(buscas[i].Escolhas, vistas[i].escolhas) << "the summary stays";
        EXPECT_EQ(buscas[i].Busca.Rota, vistas[i].rota);
        if (buscas[i].DetalheDescartado) {
            EXPECT_TRUE(buscas[i].Busca.Escolhas.empty());
        } else {
            detalhadas += static_cast<int64_t>(buscas[i].Busca.Escolhas.size());
        }
    }
    EXPECT_TRUE(buscas[0].DetalheDescartado);
    EXPECT_LE(detalhadas, registro.EscolhasGuardadas);
}

TEST_F(RegistroDaPartida, AtualizarCampoGuardaACenaSemBuscaEUmaPartidaNovaRecomeca) {
    Joga(RoboLonge, "1");
    const int64_t execucoes = registro.Execucoes();

    janela.Configuracao = {"1", "3 7", "10 7", "12 7", "12 5 5", "15 3 0 1"};
    Conduz(janela, AtualizarCampo(janela, &registro));
    EXPECT_EQ(registro.Execucoes(), execucoes + 1);
    EXPECT_TRUE(registro.Buscas().empty());
    EXPECT_FALSE(registro.EmCurso());
    ASSERT_TRUE(registro.Cena());
    const TCenaRegistrada& cena = *registro.Cena();
    EXPECT_EQ(cena.Robo, (TEstado{3, 7}));
    EXPECT_EQ(cena.Alvos, (std::vector<TEstado>{{9, 7}, {9, 6}, {9, 8}}));
    ASSERT_TRUE(cena.Goleiro);
    EXPECT_EQ(cena.Goleiro->X, 12);
    ASSERT_EQ(cena.Adversarios.size(), 1u);
    EXPECT_EQ(cena.Adversarios[0].Dy, 1);

    janela.Caixas[Caixa::CBGoleiro] = false;
    Conduz(janela, AtualizarCampo(janela, &registro));
    EXPECT_FALSE(registro.Cena()->Goleiro) << "a goalkeeper that takes no part is not in the scene";
}

}  // namespace
