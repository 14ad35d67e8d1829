// SPDX-License-Identifier: GPL-3.0-or-later
// Why a search found no route, in words and in counts, from the record of a real match.
#include "inspecao/explicacao.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "inspecao/caminho.h"
#include "partida_registrada.h"

using namespace tardomil;

namespace {

// One row of the table below: the scene to play, the pick limit for its searches, and the end and
// the exact sentence expected of the first search. nome becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores, as GoogleTest requires.
struct CasoDeExplicacao {
    const char* nome;
    std::vector<std::string> cena;
    int32_t limite;
    FimDaBusca fim;
    std::string frase;
};

class Explicacao : public testing::TestWithParam<CasoDeExplicacao> {};

TEST_P(Explicacao, DizPorQueAPrimeiraBuscaNaoTemRota) {
    TRegistroPartida registro;
    JogaRegistrando(registro, GetParam().cena, "1", GetParam().limite);
    // Fatal on purpose: the next line binds a reference to the first search, which an empty record
    // would not have.
    ASSERT_FALSE(registro.Buscas().empty());
    const TBuscaNaPartida& primeira = registro.Buscas()[0];
    EXPECT_EQ(primeira.Busca.Fim, GetParam().fim);
    EXPECT_EQ(ExplicaBusca(primeira), GetParam().frase);
}

// Limite appears twice because its sentence depends on why the kick position was not reached:
// always occupied, or never a candidate. CampoAberto is also played twice: its route takes 7
// picks, so a limit of 3 cuts the search short while 2000 lets it finish.
INSTANTIATE_TEST_SUITE_P(
    Cenas, Explicacao,
    testing::Values(
        CasoDeExplicacao{"PosicaoDeChuteSempreOcupada", Cenas::ChuteBloqueado, 2000, FimDaBusca::Limite,
                         "Limite de 2000 escolhas atingido: a única posição de chute (11, 7) tem um adversário em "
                         "todos os tempos."},
        CasoDeExplicacao{"RoboCercado", Cenas::RoboCercado, 2000, FimDaBusca::Esgotada,
                         "Lista aberta vazia: todas as 9 jogadas a partir de (5, 7) foram recusadas."},
        CasoDeExplicacao{"LimiteNoCampoAberto", Cenas::CampoAberto, 3, FimDaBusca::Limite,
                         "Limite de 3 escolhas atingido: a única posição de chute (9, 7) nunca chegou a ser "
                         "candidata."},
        CasoDeExplicacao{"Rota", Cenas::CampoAberto, 2000, FimDaBusca::Rota, "Rota de 7 passos em 7 escolhas."}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The counts, tallied again straight from the candidates of every pick.
TEST(Recusas, ContamCadaCandidatoRecusadoUmaVezPorCelulaEMotivo) {
    // The tally is keyed by cell and reason together, so one cell refused for two reasons gives
    // two entries. Kept candidates and those marked Repetido are left out, and ContaRecusas must
    // leave them out too for the sizes to match.
    for (const auto& cena : {Cenas::ChuteBloqueado, Cenas::RoboCercado, Cenas::ExemploResolvido}) {
        TRegistroPartida registro;
        JogaRegistrando(registro, cena, "2");
        for (const TBuscaNaPartida& entrada : registro.Buscas()) {
            std::map<std::tuple<int32_t, int32_t, DestinoCandidato>, int32_t> esperadas;
            for (const TEscolhaRegistrada& escolha : entrada.Busca.Escolhas)
                for (const TCandidatoRegistrado& c : escolha.Candidatos)
                    if (!EhMantido(c.Destino) && c.Destino != DestinoCandidato::Repetido)
                        ++esperadas[{c.Celula.X, c.Celula.Y, c.Destino}];
            const std::vector<TRecusaContada> recusas = ContaRecusas(entrada.Busca);
            ASSERT_EQ(recusas.size(), esperadas.size());
            for (size_t i = 0; i < recusas.size(); ++i) {
                const TRecusaContada& r = recusas[i];
                // Looking up a key that the tally lacks yields 0, so a refusal reported with a
                // positive count but never recorded fails here.
                EXPECT_EQ(r.Vezes, (esperadas[{r.Celula.X, r.Celula.Y, r.Destino}]));
                if (i > 0) {
                    EXPECT_GE(recusas[i - 1].Vezes, r.Vezes) << "the most frequent first";
                }
            }
        }
    }
}

// The nine moves are refused for the same reason but at different cells, so no counts merge and
// all nine entries tie at 1. With nothing to sort by, the first entry shows whether the order of
// the moves survives.
TEST(Recusas, RoboCercadoTemNoveCelulasRecusadasUmaVezCada) {
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::RoboCercado, "1");
    const std::vector<TRecusaContada> recusas = ContaRecusas(registro.Buscas()[0].Busca);
    ASSERT_EQ(recusas.size(), 9u);
    EXPECT_EQ(recusas[0].Celula, (TEstado{4, 6})) << "ties keep the order of the moves";
    for (const TRecusaContada& recusa : recusas) {
        EXPECT_EQ(recusa.Vezes, 1);
        EXPECT_EQ(recusa.Destino, DestinoCandidato::RecusaChegada);
    }
}

TEST(Caminho, VaiDoInicioAEscolhaPelosPais) {
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::ExemploResolvido, "1");
    const TRegistroBusca& busca = registro.Buscas()[0].Busca;
    // Every pick is checked, not just the last, so paths to abandoned branches are covered as
    // well.
    for (int32_t k = 0; k < static_cast<int32_t>(busca.Escolhas.size()); ++k) {
        const TEscolhaRegistrada& escolha = busca.Escolhas[static_cast<size_t>(k)];
        const std::vector<TEstado> caminho = CaminhoAte(busca, k);
        // G counts steps from the start, so a node with G 0 has a path of one cell and one with G
        // 3 has four.
        ASSERT_EQ(caminho.size(), static_cast<size_t>(escolha.Noh.G + 1)) << "one cell per time index";
        EXPECT_EQ(caminho.front(), (TEstado{3, 7}));
        EXPECT_EQ(caminho.back(), escolha.Noh.Celula);
        // A negative Pai marks a pick without a parent. For the others, dropping the last cell
        // must give exactly the parent's path, which ties each path to the one before it, back to
        // the start.
        if (escolha.Pai >= 0) {
            const std::vector<TEstado> doPai = CaminhoAte(busca, escolha.Pai);
            EXPECT_EQ(std::vector<TEstado>(caminho.begin(), caminho.end() - 1), doPai);
        }
    }
    EXPECT_TRUE(CaminhoAte(busca, -1).empty());
}

TEST(Caminho, EsperasContamOsPassosParadosNaMesmaCelula) {
    // Three cells (1, 1) in a row are two waiting steps and two cells (3, 3) are one, 3 in total.
    // The final (1, 1) is a return and not a wait: only equal neighbours count, so it neither adds
    // a stop nor extends the first one.
    const std::vector<TEstado> caminho = {{1, 1}, {1, 1}, {1, 1}, {2, 2}, {3, 3}, {3, 3}, {1, 1}};
    const std::vector<TParadaNoCaminho> esperas = EsperasDe(caminho);
    ASSERT_EQ(esperas.size(), 2u);
    EXPECT_EQ(esperas[0].Celula, (TEstado{1, 1}));
    EXPECT_EQ(esperas[0].Passos, 2);
    EXPECT_EQ(esperas[1].Celula, (TEstado{3, 3}));
    EXPECT_EQ(esperas[1].Passos, 1);
    EXPECT_EQ(PassosDeEspera(caminho), 3);
    EXPECT_TRUE(EsperasDe({{4, 4}}).empty());
}

}  // namespace
