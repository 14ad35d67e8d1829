// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's texts with English current: every sentence the model, its legend,
// its chart, "Comparar", the checker and the notes give is English, and the key ones
// read exactly so.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "apoio/palavras_portuguesas.h"
#include "idioma/idioma.h"
#include "inspecao/comparacao_busca.h"
#include "inspecao/descricao_campo.h"
#include "inspecao/grafico_buscas.h"
#include "inspecao/legenda_inspetor.h"
#include "inspecao/modelo_inspetor.h"
#include "inspecao/notas_configuracao.h"
#include "inspecao/textos.h"
#include "partida_registrada.h"

using namespace tardomil;

namespace {

// Sweeps the inspector's sentences with English current and looks for Portuguese left in them. A
// match is recorded and given to a model, each text the model returns goes through one check, and
// the names and fates that come from the layers below are excused from it. Other tests compare key
// sentences word for word, cover the texts that need no search, and switch the language under a
// live model. The language is shared by the whole process, so the fixture sets it before each test
// and restores Portuguese afterwards.
class InspetorEmIngles : public testing::Test {
protected:
    void SetUp() override { DefineIdioma(TIdioma::Ingles); }
    void TearDown() override { DefineIdioma(TIdioma::Portugues); }

    // What the layers below give the inspector's sentences, which their own catalog
    // contexts translate: the candidates' fates and the planners' option names.
    std::vector<std::string> DeBaixo(const TRegistroPartida& registro) const {
        std::vector<std::string> textos{NomeDaVariante(registro.Variante()), NomeDaVariante({})};
        using enum DestinoCandidato;
        // The fates are listed by hand, so one left out here is not excused when a sentence quotes
        // it. Each goes in both as it stands and through Maiuscula, because it can appear inside a
        // sentence or open one.
        for (const DestinoCandidato destino : {Novo, Objetivo, Repetido, RecusaBola, RecusaChegada, RecusaCruzamento}) {
            textos.emplace_back(TextoDoDestino(destino));
            textos.push_back(Maiuscula(std::string(TextoDoDestino(destino))));
        }
        return textos;
    }

    // An empty mark means that the text passed. Comparing with "" rather than testing a flag makes
    // a failure print the mark itself, next to the place and the whole text.
    void EmIngles(const std::string& texto, const std::vector<std::string>& permitidos, const std::string& onde) {
        EXPECT_EQ(MarcaDePortugues(texto, permitidos), "") << onde << ": " << texto;
    }

    // Every sentence of every search of the match, at its first, middle and last pick,
    // with each cell of the grid described at the pick's layer.
    void TodaAPartida(const std::vector<std::string>& cena, int32_t limite, const TVariantePlanejador& variante = {}) {
        TRegistroPartida registro;
        JogaRegistrando(registro, cena, "30", limite, variante);
        // Built after the match is recorded, so it starts from the full record and needs no
        // RegistroMudou.
        TModeloInspetor modelo(registro);
        const std::vector<std::string> permitidos = DeBaixo(registro);
        auto confere = [&](const std::string& texto, const char* onde) { EmIngles(texto, permitidos, onde); };
        // No cell has been pointed at yet, so this is the hint on how to point at one, not the
        // description of a cell.
        confere(modelo.DescricaoDaApontada(), "DescricaoDaApontada");
        // Without a search the loop below would check nothing and still pass. A failed ASSERT
        // leaves only this helper, and the calling test goes on to its next match.
        ASSERT_GT(modelo.NumBuscas(), 0);
        // At most the first four searches are swept, since each one describes the whole grid three
        // times.
        for (int32_t busca = 0; busca < std::min(modelo.NumBuscas(), 4); ++busca) {
            modelo.EscolheBusca(busca);
            const TLinhaDeCiclo linha = modelo.Linha(busca);
            for (const std::string& texto : {linha.Ciclo, linha.Desfecho, linha.Explicacao, modelo.Explicacao(),
                                             modelo.Planejador(), modelo.RotuloNoGrafico(busca),
                                             modelo.Verificacao().Resumo, modelo.FraseDoAchado()})
                confere(texto, "busca");
            for (const std::string& achado : modelo.Verificacao().Achados) confere(achado, "achado");
            for (const TRecusaVista& recusa : modelo.Recusas()) confere(recusa.Motivo, "recusa");
            // With 2000 picks these are 0, 1000 and 1999; a search of a single pick visits pick 0
            // three times.
            for (const int32_t escolha : {0, modelo.NumEscolhas() / 2, modelo.NumEscolhas() - 1}) {
                modelo.EscolhePasso(escolha);
                confere(modelo.DescricaoDaEscolha(), "DescricaoDaEscolha");
                confere(modelo.ResumoDaCamada(), "ResumoDaCamada");
                for (const TCandidatoVisto& c : modelo.Candidatos()) confere(c.Texto, "candidato");
                // The margin surrounds the field, so its cells have negative coordinates on one
                // side: a margin of 1 on the 25 columns runs x from -1 to 25.
                for (int32_t x = -modelo.Margem(); x < TJanela::Colunas + modelo.Margem(); ++x)
                    for (int32_t y = -modelo.Margem(); y < TJanela::Linhas + modelo.Margem(); ++y)
                        confere(modelo.DescricaoDaCelula(x, y), "DescricaoDaCelula");
            }
            // There is no comparison unless a search is chosen, so this must come after
            // EscolheBusca and be tested before it is read.
            const std::optional<TComparacaoBusca> comparacao = modelo.Comparacao();
            ASSERT_TRUE(comparacao.has_value());
            confere(comparacao->TituloDaEscala, "TituloDaEscala");
            confere(comparacao->FraseManhattan, "FraseManhattan");
            for (const TBuscaComparada& comparada : comparacao->Buscas)
                for (const std::string& texto : {comparada.Nome, comparada.Descricao, comparada.Frase})
                    confere(texto, "Comparar");
        }
    }
};

TEST_F(InspetorEmIngles, CadaBuscaDeAlgumasPartidas) {
    // The scenes end in different ways: a route found, the limit of picks reached, and an open
    // list left empty. The last call cuts a search that needs 7 picks down to 3, so an open field
    // ends at the limit too.
    TodaAPartida(Cenas::ExemploResolvido, 2000);
    TodaAPartida(Cenas::ChuteBloqueado, 2000);
    TodaAPartida(Cenas::RoboCercado, 2000);
    TodaAPartida(Cenas::CampoAberto, 3);
}

TEST_F(InspetorEmIngles, VerificadorComUmaExpressao) {
    TVariantePlanejador variante;
    // DefineHeuristica returns nothing when it accepts the expression. A refusal has to stop the
    // test here, or the sweep would run without the heuristic it is meant to check.
    ASSERT_EQ(DefineHeuristica(variante, "2*max(adx,ady)"), std::nullopt);
    TodaAPartida(Cenas::ExemploResolvido, 2000, variante);
    // Goes below zero: in the goal's own column adx is 0 and the estimate is -50.
    ASSERT_EQ(DefineHeuristica(variante, "100 * adx - 50"), std::nullopt);
    TodaAPartida(Cenas::CampoAberto, 2000, variante);
    ASSERT_EQ(DefineHeuristica(variante, "100 * adx"), std::nullopt);
    TodaAPartida(Cenas::ChuteBloqueado, 2000, variante);
}

TEST_F(InspetorEmIngles, FrasesChaveExatas) {
    struct Caso {
        const std::vector<std::string>& cena;
        std::string frase;
    };
    // One case for each ending of a search. The 9 moves are the eight neighbouring cells and
    // waiting in place.
    const Caso casos[] = {
        {Cenas::ChuteBloqueado,
         "Limit of 2000 picks reached: the only kick position (11, 7) has an opponent at every time."},
        {Cenas::RoboCercado, "Open list empty: all 9 moves from (5, 7) were refused."},
        {Cenas::CampoAberto, "Route of 7 steps in 7 picks."},
    };
    for (const Caso& caso : casos) {
        TRegistroPartida registro;
        JogaRegistrando(registro, caso.cena, "1");
        EXPECT_EQ(ExplicaBusca(registro.Buscas().front()), caso.frase);
    }
    TVariantePlanejador variante;
    ASSERT_EQ(DefineHeuristica(variante, "2 * max(adx, ady)"), std::nullopt);
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::ExemploResolvido, "30", 2000, variante);
    // The check must be given the variant that recorded the match. The counts belong to this scene
    // with this expression, so a change to either one changes them.
    EXPECT_EQ(VerificaBusca(registro.Buscas().front(), variante).Resumo,
              "Heuristic not admissible on 61 of the 63 states the search touched and not consistent on 15 of the "
              "search's 62 moves.");
}

// What the window shows without a search, the legend, the chart, the player's ends,
// the notes on a configuration and the main field in words.
TEST_F(InspetorEmIngles, TextosSemBusca) {
    TRegistroPartida registro;
    const TModeloInspetor modelo(registro);
    // The record is empty here, so the model speaks with no match behind it. The other arguments
    // pick out special wordings, such as a huge number, an infinite one and a first line with two
    // values.
    std::vector<std::string> textos{modelo.Explicacao(), modelo.Planejador(), modelo.DescricaoDaApontada(),
                                    std::string(Tr(TituloDoGrafico)),
                                    TReprodutor::RotuloDaVelocidade(1), TReprodutor::RotuloDaVelocidade(7),
                                    TReprodutor::RotuloDaVelocidade(TReprodutor::AteOFim), TextoDoNumero(1e13),
                                    TextoDoNumero(std::numeric_limits<double>::infinity()),
                                    ExplicaLeitura({.Linhas = 3, .ValoresDaPrimeiraLinha = 2}),
                                    ExplicaErroDaPartida("'abc' is not a valid integer value.")};
    for (const FimDaBusca fim : DesfechosDoGrafico) textos.emplace_back(NomeDoDesfecho(fim));
    const TLegendaDoInspetor legenda = LegendaDoInspetor();
    textos.push_back(legenda.Explicacao);
    for (const TGrupoDaLegenda& grupo : legenda.Grupos) {
        textos.push_back(grupo.Titulo);
        for (const TEntradaDaLegenda& entrada : grupo.Entradas) textos.push_back(entrada.Texto);
    }
    // In turn: two values on the first line; lines with too few values or cells off the field; a
    // goal of 5 rows from row 12, past the last row 14, with fewer opponents than announced; and
    // one opponent line more than the count.
    const std::vector<std::vector<std::string>> configuracoes = {
        {"2 1"}, {"3", "3", "10 -1", "26 7", "20 12"}, {"3", "3 7", "10 7", "0 0", "20 12 5", "30 3 0 1", "15 11 0"},
        {"1", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"}};
    for (const std::vector<std::string>& linhas : configuracoes)
        for (const TNota& nota : NotasDaConfiguracao(linhas, true)) textos.push_back(nota.Texto);
    textos.push_back(DescricaoDoCampo(
        [](int32_t X, int32_t Y) {
            // A made-up field with no window behind it. The order of the tests decides where marks
            // overlap: (15, 1) is aqua, not red. Column 15 keeps 14 red cells, more than the eight
            // a sentence lists, so the wording for the remainder is checked as well.
            if (X == 20 && Y >= 5 && Y < 10) return clBlack;
            if (X == 3 && Y == 7) return clBlue;
            if (X == 10 && Y == 7) return clWhite;
            if (Y == 1) return clAqua;
            return X == 15 ? clRed : clGreen;
        },
        {{19, 6}, {19, 7}}));
    for (const std::string& texto : textos) EmIngles(texto, DeBaixo(registro), "sem busca");
    // The decimal sign follows the language, a point here and a comma in Portuguese.
    EXPECT_EQ(TextoDoNumero(-1.25), "-1.25");
    EXPECT_EQ(NotasDaConfiguracao({"2 1"}, true).front().Texto,
              "Line 1 must hold one value only, the number of opponents; without it nothing more is read and the "
              "field stays empty.");
}

// An open inspector follows its user's change of language, the sentences already made
// included.
TEST_F(InspetorEmIngles, OModeloSegueATrocaDeIdioma) {
    // Undoes SetUp, so that the model makes its first sentences in Portuguese and has something to
    // replace.
    DefineIdioma(TIdioma::Portugues);
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::ChuteBloqueado, "1");
    TModeloInspetor modelo(registro);
    modelo.EscolheBusca(0);
    (void)modelo.TomaMudancas();
    // Finding the text at position 0 with rfind means that the sentence begins with it; the rest
    // is left free.
    EXPECT_EQ(modelo.Explicacao().rfind("Limite de 2000 escolhas atingido", 0), 0U);
    DefineIdioma(TIdioma::Ingles);
    // DefineIdioma changes only the shared language, and this call is what tells the model. The
    // pending changes were taken before the switch, so those read next come from it alone.
    modelo.IdiomaMudou();
    EXPECT_EQ(modelo.TomaMudancas(), TMudancas::Todas());
    EXPECT_EQ(modelo.Explicacao().rfind("Limit of 2000 picks reached", 0), 0U);
    // The table's row holds the same sentence and must change with it.
    EXPECT_EQ(modelo.Linha(0).Explicacao, modelo.Explicacao());
    EXPECT_EQ(MarcaDePortugues(modelo.Verificacao().Resumo), "");
}

}  // namespace
