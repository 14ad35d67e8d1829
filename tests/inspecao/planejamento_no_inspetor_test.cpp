// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's model over a match played with another planner: what it states of
// the planner, the H it shows, the checker's findings on the field and the jumps to
// them, and the learner's expression in "Comparar".
#include <gtest/gtest.h>

#include <algorithm>

#include "inspecao/modelo_inspetor.h"
#include "partida_registrada.h"

using namespace tardomil;

namespace {

// Plays whole matches with a chosen heuristic and tie-break, then checks what the inspector's
// model says of them. Com turns an expression into a planner variant and fails the test if the
// expression is refused; Joga records a match with it and points the model at its first search;
// the tests then move through layers and findings and read texts, marks and comparisons. The
// choice for the next match is a separate object, so it can change without playing again.
TVariantePlanejador Com(std::string_view heuristica, TipoDesempate desempate = TipoDesempate::Programa) {
    TVariantePlanejador variante;
    variante.Desempate = desempate;
    EXPECT_EQ(DefineHeuristica(variante, heuristica), std::nullopt);
    return variante;
}

class PlanejamentoNoInspetor : public testing::Test {
protected:
    // The order matters: the match must be in the record before the model is told of it, and the
    // search is chosen after that. Some tests play again on the same record and then read search 0
    // as the new match's.
    void Joga(const TVariantePlanejador& variante, const std::vector<std::string>& cena = Cenas::ExemploResolvido) {
        JogaRegistrando(registro, cena, "1", 2000, variante);
        modelo.RegistroMudou();
        modelo.EscolheBusca(0);
    }

    // Declared before modelo, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    TRegistroPartida registro;
    TModeloInspetor modelo{registro};
};

TEST_F(PlanejamentoNoInspetor, CabecalhoDizOPlanejadorDaPartidaEODaProxima) {
    TEscolhaDoPlanejador escolha;
    // The model goes on reading through this pointer: the edits below show in Planejador() with no
    // further call, so escolha has to live as long as the model is asked.
    modelo.AcompanhaPlanejamento(&escolha);
    EXPECT_EQ(modelo.Planejador(), "Planejador da próxima partida: tempo × manhattan.");
    Joga(Com("max(adx, ady)", TipoDesempate::Livro));
    EXPECT_EQ(modelo.Planejador(),
              "Planejador: tempo × max(adx, ady), desempate do livro; a próxima partida usa tempo × manhattan.");
    escolha.EscreveExpressao("max(adx, ady)");
    escolha.EscolheDesempate("livro");
    EXPECT_EQ(modelo.Planejador(), "Planejador: tempo × max(adx, ady), desempate do livro.");
}

// An expression's H in thousandths, as the planner measured it, not Manhattan's.
TEST_F(PlanejamentoNoInspetor, HDaExpressaoComSuasCasas) {
    Joga(Com("adx / 3"), Cenas::CampoAberto);
    modelo.EscolhePasso(0);
    modelo.EscolheTempo(1);
    // The kick cell is (9, 7), beside the ball at (10, 7), so adx is 5 at (4, 7) and H = 5 / 3 =
    // 1,667 after rounding to thousandths; one step taken gives G = 1.
    EXPECT_NE(modelo.DescricaoDaCelula(4, 7).find("nó aberto, G = 1, H = 1,667, F = 2,667;"), std::string::npos)
        << modelo.DescricaoDaCelula(4, 7);
    // F adds the rounded H; 1 + 5.0 / 3 would differ by more than EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(modelo.Vista(4, 7).F, 1 + 1.667);
    EXPECT_EQ(modelo.FrenteDosAbertos().front().H, 2);
}

// The worked example's first search, as README tells its findings: Manhattan passes
// the steps left on (8, 6) at t = 5; twice the king's distance drops by 2 from (8, 7).
TEST_F(PlanejamentoNoInspetor, AchadosMarcadosNaSuaCamada) {
    struct Caso {
        const char* heuristica;
        TEstadoNoTempo estado;
        bool TVistaCelula::*marca;
        const char* frase;
    };
    // Toward the kick cell (9, 7), Manhattan gives |9 - 8| + |7 - 6| = 2 at (8, 6), yet one
    // diagonal step arrives. Twice the king's distance gives 2 * 1 = 2 at (8, 7) and 0 on arrival,
    // a drop of 2 for a step of cost 1.
    const Caso casos[] = {
        {"manhattan",
         {{8, 6}, 5},
         &TVistaCelula::NaoAdmissivel,
         "Heurística não admissível: em (8, 6), t = 5, H = 2, mas falta só 1 passo."},
        {"2 * max(adx, ady)",
         {{8, 7}, 5},
         &TVistaCelula::NaoConsistente,
         "Heurística não consistente: de (8, 7), t = 5, H = 2, para (9, 7), t = 6, H = 0: H cai 2 num passo que "
         "custa 1."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.heuristica);
        Joga(Com(c.heuristica));
        EXPECT_TRUE(modelo.Verificacao().TemAchados());
        const auto& achados = modelo.Verificacao().Achados;
        const auto frase = std::find(achados.begin(), achados.end(), c.frase);
        ASSERT_NE(frase, achados.end());
        // Lugares runs parallel to Achados, so the index of the sentence also finds its place.
        const TLugarDoAchado& lugar = modelo.Verificacao().Lugares[static_cast<size_t>(frase - achados.begin())];
        EXPECT_EQ(lugar.Estado, c.estado);
        modelo.EscolheTempo(c.estado.Tempo);
        EXPECT_TRUE(modelo.Vista(c.estado.Celula.X, c.estado.Celula.Y).*c.marca);
        modelo.EscolheTempo(c.estado.Tempo - 1);
        EXPECT_FALSE(modelo.Vista(c.estado.Celula.X, c.estado.Celula.Y).*c.marca) << "another layer, another state";
        // "Próximo achado" goes through the findings in order and back to the first.
        EXPECT_EQ(modelo.FraseDoAchado(), achados.front());
        // The first sentence shows before any jump, but the first call still goes to finding 0, so
        // reaching index n takes n + 1 calls, hence the <=.
        for (size_t i = 0; i <= static_cast<size_t>(frase - achados.begin()); ++i) modelo.ProximoAchado();
        EXPECT_EQ(modelo.FraseDoAchado(), c.frase);
        EXPECT_EQ(modelo.Reprodutor().Tempo(), c.estado.Tempo);
        EXPECT_EQ(modelo.Reprodutor().Escolha(), lugar.Escolha);
        EXPECT_TRUE(modelo.Vista(c.estado.Celula.X, c.estado.Celula.Y).*c.marca);
        const auto& escolhas = registro.Buscas()[0].Busca.Escolhas;
        const TEscolhaRegistrada& mostrada = escolhas[static_cast<size_t>(lugar.Escolha)];
        EXPECT_TRUE(mostrada.Noh.Celula == c.estado.Celula ||
                    std::any_of(mostrada.Candidatos.begin(), mostrada.Candidatos.end(),
                                [&](const TCandidatoRegistrado& k) { return k.Celula == c.estado.Celula; }))
            << "the pick shown holds the state, or generates it";
        for (size_t i = 0; i < modelo.Verificacao().Lugares.size(); ++i) modelo.ProximoAchado();
        EXPECT_EQ(modelo.FraseDoAchado(), c.frase) << "after a whole round, the same one";
    }
}

TEST_F(PlanejamentoNoInspetor, SemAchadosNadaMarcado) {
    // Chebyshev is the king's distance: a step changes it by at most 1 and costs 1, so no estimate
    // can be too high or fall too fast.
    Joga(Com("chebyshev"));
    EXPECT_FALSE(modelo.Verificacao().TemAchados());
    EXPECT_EQ(modelo.Verificacao().Resumo, "Heurística admissível e consistente nos 87 estados que a busca tocou.");
    EXPECT_EQ(modelo.FraseDoAchado(), "");
    const int32_t escolha = modelo.Reprodutor().Escolha();
    modelo.ProximoAchado();
    EXPECT_EQ(modelo.Reprodutor().Escolha(), escolha);
    for (int32_t t = 0; t <= modelo.Reprodutor().TempoMaximo(); ++t) {
        modelo.EscolheTempo(t);
        for (const TVistaCelula& vista : std::vector<TVistaCelula>{modelo.Vista(8, 6), modelo.Vista(8, 7)})
            EXPECT_FALSE(vista.NaoAdmissivel || vista.NaoConsistente);
    }
}

// The learner's expression joins the four planners: the match's, or else the one
// typed in "Planejamento".
TEST_F(PlanejamentoNoInspetor, CompararTrazAExpressaoDaAluna) {
    Joga({});
    EXPECT_EQ(modelo.Comparacao()->Buscas.size(), kVariantesComparadas.size());
    TEscolhaDoPlanejador escolha;
    modelo.AcompanhaPlanejamento(&escolha);
    escolha.EscreveExpressao("2 * max(adx,");
    EXPECT_EQ(modelo.Comparacao()->Buscas.size(), kVariantesComparadas.size()) << "not an expression yet";
    escolha.EscreveExpressao("2 * max(adx, ady)");
    escolha.EscolheDesempate("livro");
    std::optional<TComparacaoBusca> comparacao = modelo.Comparacao();
    ASSERT_EQ(comparacao->Buscas.size(), kVariantesComparadas.size() + 1);
    EXPECT_EQ(comparacao->Buscas.back().Nome, "Tempo com H = 2 * max(adx, ady), desempate do livro");
    EXPECT_TRUE(comparacao->TituloDaEscala.ends_with("nos 5 campos")) << comparacao->TituloDaEscala;

    // escolha still holds 2 * max(adx, ady), so this shows which expression wins when both exist.
    Joga(Com("max(adx, ady)"));
    comparacao = modelo.Comparacao();
    ASSERT_EQ(comparacao->Buscas.size(), kVariantesComparadas.size() + 1);
    EXPECT_EQ(comparacao->Buscas.back().Nome, "Tempo com H = max(adx, ady)") << "the match's own comes first";
    EXPECT_EQ(comparacao->Buscas.back().Busca.Rota, comparacao->Buscas[1].Busca.Rota) << "as Chebyshev's";
}

}  // namespace
