// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "apoio/janela_registro.h"
#include "planner/busca_a.h"
#include "simulation/partida.h"
#include "world/texto_configuracao.h"

using namespace tardomil;

namespace {

// One search of a match: each node picked (cell and G), then the route.
using BuscaVista = std::vector<std::vector<int64_t>>;

struct PartidaVista {
    ResultadoPartida fim = ResultadoPartida::Vazia;
    std::vector<std::string> eventos;  // every paint, message, pause and event processing
    std::vector<BuscaVista> buscas;

    bool operator==(const PartidaVista&) const = default;
};

PartidaVista Joga(const std::vector<std::string>& linhas, const std::map<Caixa, bool>& caixas, uint32_t relogio,
                  const TVariantePlanejador& variante) {
    TJanelaRegistro janela;
    janela.Configuracao = linhas;
    janela.Relogio = relogio;
    for (const auto& [caixa, marcada] : caixas) janela.Caixas[caixa] = marcada;
    PartidaVista vista;
    OpcoesPartida opcoes;
    opcoes.Variante = variante;
    opcoes.AposBusca = [&vista](const TBuscaA& busca) {
        BuscaVista& b = vista.buscas.emplace_back();
        for (const TNOH* noh : busca.Fechados()) b.push_back({noh->Estado->X, noh->Estado->Y, static_cast<int64_t>(noh->G)});
        for (const TNOH* noh = busca.NohFinal; noh != nullptr; noh = noh->Pai) b.push_back({noh->Estado->X, noh->Estado->Y});
    };
    vista.fim = Conduz(janela, BStartClick(janela, opcoes));
    vista.eventos = std::move(janela.Registro);
    return vista;
}

std::vector<std::string> Exemplo(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::stringstream texto;
    texto << entrada.rdbuf();
    return DivideLinhas(texto.str());
}

// Every example under each opponent behaviour, with and without replanning after the
// kick, at three clock readings: the expression plays the match exactly as the
// heuristic with a name. While the ball flies an expression measures to the goal
// cell and the program's H to the old kick positions, so adx + ady is played without
// replanning after the kick.
TEST(VariantePartida, ExpressoesJogamComoAsHeuristicasComNome) {
    struct Caso {
        TipoHeuristica nomeada;
        const char* expressao;
        bool comReplanejamento;
    };
    const Caso casos[] = {
        {TipoHeuristica::Chebyshev, "max(adx, ady)", true},
        {TipoHeuristica::Chebyshev, "max(adx, ady)", false},
        {TipoHeuristica::Manhattan, "adx + ady", false},
    };
    const std::pair<const char*, Caixa> comportamentos[] = {{"uniforme", Caixa::CBPlan},
                                                            {"aleatório", Caixa::CBAdversario},
                                                            {"protetor", Caixa::CBProtetor},
                                                            {"ataque", Caixa::CBAtaque}};
    const uint32_t relogios[] = {0, 42, 4294967295u};
    int partidas = 0;
    size_t buscas = 0;
    for (const auto& arquivo : std::filesystem::directory_iterator(TARDOMIL_EXEMPLOS)) {
        const std::vector<std::string> linhas = Exemplo(arquivo.path());
        for (const Caso& c : casos) {
            TVariantePlanejador nomeada{c.nomeada, TipoPlanejador::Tempo};
            TVariantePlanejador escrita;
            ASSERT_EQ(DefineHeuristica(escrita, c.expressao), std::nullopt);
            for (const auto& [nome, caixa] : comportamentos) {
                // The uniform behaviour is the default; its box marks the route on the field.
                const std::map<Caixa, bool> caixas = {{caixa, true}, {Caixa::CBPoschute, c.comReplanejamento}};
                for (const uint32_t relogio : relogios) {
                    SCOPED_TRACE(testing::Message() << arquivo.path().filename() << " " << c.expressao << " " << nome
                                                    << " relógio " << relogio);
                    const PartidaVista esperada = Joga(linhas, caixas, relogio, nomeada);
                    const PartidaVista obtida = Joga(linhas, caixas, relogio, escrita);
                    EXPECT_EQ(obtida.buscas, esperada.buscas);
                    EXPECT_EQ(obtida, esperada);
                    ++partidas;
                    buscas += esperada.buscas.size();
                }
            }
        }
    }
    testing::Test::RecordProperty("partidas", partidas);
    testing::Test::RecordProperty("buscas", static_cast<int>(buscas));
    EXPECT_GT(buscas, 1000u) << "as partidas planejam de fato";
}

}  // namespace
