// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "apoio/janela_registro.h"
#include "simulation/adversarios.h"
#include "simulation/partida.h"

using namespace tardomil;

namespace {

// Matches that start from neighbouring clock values, as the runner's batches and
// two presses of the start button a moment apart do, must not replay one another.
TEST(Aleatoriedade, RelogiosVizinhosDaoPartidasDiferentes) {
    std::set<size_t> registros;
    const uint32_t partidas = 1000;
    for (uint32_t relogio = 1000; relogio < 1000 + partidas; ++relogio) {
        TJanelaRegistro janela;
        janela.GuardaMensagens = false;
        janela.Caixas[Caixa::CBAtaque] = true;
        janela.Relogio = relogio;
        // The attackers' example: four attackers round the ball redraw their steps
        // whenever two of them head for one cell.
        janela.Configuracao = {"4", "1 7", "12 7", "0 0", "20 5 5", "6 6 0 0", "6 8 0 0", "9 6 0 0", "9 8 0 0"};
        Conduz(janela, BStartClick(janela));
        std::string registro;
        for (const std::string& linha : janela.Registro) registro += linha + '\n';
        registros.insert(std::hash<std::string>{}(registro));
    }
    EXPECT_GE(registros.size(), partidas * 9 / 10);
}

// The random behaviour draws a step's Dx and Dy from two re-seeds a few milliseconds
// apart: the nine pairs must come about equally often, not only each component.
TEST(Aleatoriedade, ParesDeVelocidadeDoMovimentoAleatorioSaoUniformes) {
    TJanelaMemoria janela;
    janela.Caixas[Caixa::CBAdversario] = true;
    janela.Relogio = 5000;
    TArquivoDados dados;
    for (int i = 0; i < 10; ++i) dados.Adversarios.Adiciona(std::make_unique<TAdversario>());
    dados.NumAdversarios = dados.Adversarios.Count();

    std::array<int, 9> contagem{};
    const int fases = 1000;
    for (int fase = 0; fase < fases; ++fase) {
        Conduz(janela, ComoComando(MoveAdversarios(janela, dados, TEstado{})));
        for (int32_t i = 0; i < dados.NumAdversarios; ++i) {
            const TAdversario& o = dados.Adversarios.Items(i);
            ++contagem[static_cast<size_t>((o.Dx + 1) * 3 + (o.Dy + 1))];
        }
    }
    const double esperado = fases * dados.NumAdversarios / 9.0;
    double quiQuadrado = 0;
    for (int n : contagem) quiQuadrado += (n - esperado) * (n - esperado) / esperado;
    // 8 degrees of freedom: above 26.1 one sample in a thousand of a uniform draw.
    EXPECT_LT(quiQuadrado, 30.0) << "contagens (dx, dy) de (-1, -1) a (1, 1): " << testing::PrintToString(contagem);
}

}  // namespace
