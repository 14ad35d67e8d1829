// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises in English: what the learner and the teacher read, while the files
// the exercises write stay the same whatever the language.
#include <gtest/gtest.h>

#include "apoio/palavras_portuguesas.h"
#include "exemplos.h"
#include "exercicios/arquivo_exercicio.h"
#include "exercicios/correcao_turma.h"
#include "exercicios/sessao_exercicio.h"
#include "idioma/idioma.h"

namespace tardomil {
namespace {

// The language is global state. Each test starts in English, and Portuguese is put back
// afterwards, because other tests compare sentences in Portuguese and do not set the language
// themselves.
class ExerciciosEmIngles : public ::testing::Test {
protected:
    void SetUp() override { DefineIdioma(TIdioma::Ingles); }
    void TearDown() override { DefineIdioma(TIdioma::Portugues); }
};

std::shared_ptr<const TExercicioPreparado> Prepara(TExercicio exercicio) {
    auto preparado = TExercicioPreparado::Prepara(std::move(exercicio));
    // The message is recorded before the std::get below throws, so the failure tells why the
    // exercise was refused.
    if (auto* erro = std::get_if<std::string>(&preparado)) ADD_FAILURE() << *erro;
    return std::get<std::shared_ptr<const TExercicioPreparado>>(preparado);
}

// planner/ORDEM.md's worked search: the robot on (2, 7), the ball on (10, 7), no
// opponent, the textbook's tie-break.
TExercicio BuscaTrabalhada(std::vector<TQuestao> questoes, std::string_view heuristica = "manhattan") {
    TExercicio exercicio;
    exercicio.Cena = {"0", "2 7", "10 7", "0 0", "12 5 5"};
    // The heuristic comes as text, and a true result means it was not understood.
    EXPECT_FALSE(DefineHeuristica(exercicio.Opcoes.Variante, heuristica));
    exercicio.Opcoes.Variante.Desempate = TipoDesempate::Livro;
    exercicio.Questoes = std::move(questoes);
    return exercicio;
}

// The wrong answer loses a tie and the right one wins it: (3, 7) has F = 1 + 6 and (4, 6) has F =
// 2 + 5, both 7, so only H separates them.
TEST_F(ExerciciosEmIngles, AQuestaoEAsCorrecoesDaBuscaTrabalhada) {
    const auto exercicio = Prepara(BuscaTrabalhada({TQuestao::ProximaEscolha(0, 2)}));
    EXPECT_EQ(exercicio->Questao(0).Enunciado,
              "In search 0 (cycle 1), the search has made 2 picks so far, the last (3, 6), t = 1. Which node does it "
              "pick now? Give the cell and the time layer t (textbook tie-break: least F, then least H, then the first "
              "to enter).");
    EXPECT_EQ(exercicio->Corrige(0, TRespostaNoh{{3, 7}, 1}).Frase,
              "Wrong: (3, 7), t = 1 ties at F = 7, but the textbook tie-break prefers the least H: (4, 6), t = 2 has "
              "H = 5, and (3, 7), t = 1 has H = 6.");
    EXPECT_EQ(exercicio->Corrige(0, TRespostaNoh{{4, 6}, 2}).Frase,
              "Right: (4, 6), t = 2 is the open node of least F (F = 7 = G 2 + H 5); of the 4 with F = 7, it is the "
              "one of least H and, of the 2 with that H, the first to enter the open list.");
}

// A decimal is read with a comma or a point in either language, and shown with a point.
TEST_F(ExerciciosEmIngles, DecimaisComPonto) {
    // At the start, (2, 7), the nearest kick position is 7 king moves away, so H = 7 / 3, shown to
    // three places.
    const auto exercicio = Prepara(BuscaTrabalhada({TQuestao::Valor(0, 0, CampoDoNoh::H)}, "max(adx, ady) / 3"));
    for (const char* digitado : {"2,333", "2.333"})
        EXPECT_EQ(exercicio->Corrige(0, TRespostaValor{*LeNumeroDigitado(digitado)}).Frase,
                  "Right: H = 2.333: the least value of the expression max(adx, ady) / 3, measured to (9, 6), is "
                  "2.333.")
            << digitado;
    const TCorrecao errada = exercicio->Corrige(0, TRespostaValor{*LeNumeroDigitado("2,5")});
    // The sentence must end with the number as English writes it, although it was typed with a
    // comma; "You answered 2.5." is 17 characters long.
    EXPECT_EQ(errada.Frase.substr(errada.Frase.size() - 17), "You answered 2.5.");
    // The bare answer follows the language too, not just the sentence around it.
    EXPECT_EQ(errada.RespostaCerta, "2.333");
}

// The attackers' match, with every kind of question, F, G and H among them.
TExercicio Atacantes(ModoExercicio modo) {
    // The seed is fixed, so repeated calls describe the same match; the comparisons between
    // languages depend on that.
    const TOrigemDaPartida origem = OrigemDoExemplo(kExemplos[3], {}, 1003);
    TExercicio exercicio;
    exercicio.Cena = origem.Cena;
    exercicio.Opcoes = origem.Opcoes;
    exercicio.Semente = origem.Semente;
    exercicio.Modo = modo;
    // These requests give a kind and a number instead of a search and a pick. Preparation settles
    // which nodes and moves are asked, and the settled exercise is what a session later writes
    // out.
    exercicio.Questoes = {TQuestao::Pedido(TipoQuestao::ProximaEscolha, 3), TQuestao::Pedido(TipoQuestao::Candidato, 6),
                          TQuestao::Pedido(TipoQuestao::ComoTermina, 2), TQuestao::Partida()};
    for (const CampoDoNoh campo : {CampoDoNoh::F, CampoDoNoh::G, CampoDoNoh::H}) {
        TQuestao valor = TQuestao::Pedido(TipoQuestao::Valor, 2);
        // Pedido takes no field, so it is set afterwards; without this the three requests for
        // values would be identical.
        valor.Campo = campo;
        exercicio.Questoes.push_back(valor);
    }
    return exercicio;
}

// An answer of the question's kind: the right one for every other question, a wrong
// or a plausible one for the rest.
TResposta Resposta(const TSessaoExercicio& sessao, int32_t q) {
    const TQuestaoPreparada& questao = sessao.Exercicio().Questao(q);
    // Question numbers start at 0, so the even ones get the right answer where the kind allows it.
    const bool certa = q % 2 == 0;
    // Correcting an empty answer still yields the right one, which serves as the key.
    const TCorrecao gabarito = sessao.Exercicio().Corrige(q, {});
    switch (questao.Questao.Tipo) {
        case TipoQuestao::ProximaEscolha: {
            const auto& busca = sessao.Exercicio().Partida().Busca(questao.Questao.Busca).Busca;
            // Pick 0 is the start, a real node but one already closed when a later pick is asked
            // for, so it makes a believable mistake.
            const TNohRegistrado& noh = busca.Escolhas[static_cast<size_t>(certa ? questao.Questao.Escolha : 0)].Noh;
            // G doubles as the time layer, since a node's G is the number of steps from the start.
            return TRespostaNoh{noh.Celula, static_cast<int32_t>(noh.G)};
        }
        // The key is in the current language, with a comma or a point, and LeNumeroDigitado reads
        // both; adding 1 then makes it wrong in either.
        case TipoQuestao::Valor: return TRespostaValor{*LeNumeroDigitado(gabarito.RespostaCerta) + (certa ? 0 : 1)};
        // The same answer for odd and even questions; whether it is right depends on the move.
        case TipoQuestao::Candidato: return TRespostaMovimento{DestinoDoMovimento::Mantido};
        // For odd questions this is simply the first option, which may happen to be the right one.
        case TipoQuestao::ComoTermina: return TRespostaAlternativa{certa ? questao.AlternativaCerta : 0};
        // There is no default label, so a compiler that warns about unhandled enumerators will
        // point here when a kind of question is added.
        case TipoQuestao::Partida: break;
    }
    return TRespostaPartida{true, 1};
}

// What a session shows, and what it writes.
struct TSessaoJogada {
    // The texts that must be free of Portuguese, in the order they were collected.
    std::vector<std::string> Textos;
    // The inspector's sentences, which an ending question offers; the inspector's
    // tests check their language.
    std::vector<std::string> FrasesDoInspetor;
    // The three written forms, which must come out the same in both languages.
    std::string Exercicio;
    std::string Resultado;
    std::string Csv;
};

// Plays one whole session and collects what it shows and writes. The path covers refusals as well
// as accepted answers, so that their messages are checked too.
TSessaoJogada Joga(ModoExercicio modo) {
    TSessaoExercicio sessao = std::get<TSessaoExercicio>(TSessaoExercicio::Abre(Atacantes(modo)));
    TSessaoJogada jogada;
    auto& textos = jogada.Textos;
    // An empty name is tried first to collect the reply it gets; the real name is set right after,
    // before the results are written.
    textos.push_back(sessao.DefineNome(""));
    sessao.DefineNome("Ana");
    // A null correction means there is none to show at this point; the questions are asked again
    // after the last one, when it may be available.
    const auto mostra = [&](const TCorrecao* correcao) {
        if (!correcao) return;
        textos.push_back(correcao->Frase);
        textos.push_back(correcao->RespostaCerta);
        for (const TMarcaCampo& marca : correcao->Vista.Marcas) textos.emplace_back(LegendaDaMarca(marca.Tipo));
    };
    for (int32_t q = 0; q < sessao.NumQuestoes(); ++q) {
        // Questao() is the session's current question, and Proxima() at the foot of the loop keeps
        // it in step with q.
        const TQuestaoPreparada& questao = sessao.Questao();
        textos.push_back(sessao.Cabecalho());
        textos.push_back(questao.Enunciado);
        for (const TAlternativa& alternativa : questao.Alternativas)
            (questao.Questao.Tipo == TipoQuestao::ComoTermina ? jogada.FrasesDoInspetor : textos)
                .push_back(alternativa.Texto);
        for (const TMarcaCampo& marca : questao.Vista.Marcas) textos.emplace_back(LegendaDaMarca(marca.Tipo));
        // An answer of another kind, the question's own, and a second one, which is
        // refused; the last question is left unanswered.
        const bool partida = questao.Questao.Tipo == TipoQuestao::Partida;
        // A match question is given a node and the others a match answer, so the kind never fits.
        textos.push_back(sessao.Responde(partida ? TResposta{TRespostaNoh{}} : TResposta{TRespostaPartida{}}, 0));
        if (q + 1 < sessao.NumQuestoes()) {
            // The second argument is fixed and differs by question, and so the result is identical
            // from one run to the next.
            textos.push_back(sessao.Responde(Resposta(sessao, q), 1'746'193'510'250 + q));
            textos.push_back(sessao.Responde(Resposta(sessao, q), 0));
        }
        mostra(sessao.Correcao(q));
        textos.push_back(sessao.TextoDoPlacar());
        sessao.Proxima();
    }
    // A second pass after the session has moved past its last question, which also reaches the one
    // left unanswered.
    for (int32_t q = 0; q < sessao.NumQuestoes(); ++q) mostra(sessao.Correcao(q));
    textos.push_back(sessao.TextoDoPlacar());
    // The resolved exercise is written, with its requests already turned into definite questions.
    jogada.Exercicio = EscreveExercicio(sessao.Exercicio().Resolvido());
    jogada.Resultado = sessao.ResultadoJson();
    jogada.Csv = sessao.LinhaCsv();
    // The result goes through the teacher's side as well: the text just written is read back and
    // corrected against the same exercise, and must give no error.
    const TResultadoCorrigido corrigido = CorrigeResultado(sessao.Exercicio(), "ana.json", jogada.Resultado);
    EXPECT_EQ(corrigido.Erro, "");
    textos.push_back(TabelaDaTurma(sessao.Exercicio(), {corrigido}));
    // The class table is appended to the learner's line, so one comparison covers both.
    jogada.Csv += CsvDaTurma(sessao.Exercicio(), {corrigido});
    return jogada;
}

TEST_F(ExerciciosEmIngles, UmaSessaoInteiraSemPortugues) {
    for (const ModoExercicio modo : {ModoExercicio::Pratica, ModoExercicio::Prova}) {
        const TSessaoJogada jogada = Joga(modo);
        // Without these sentences the removal below would do nothing, and the inspector's part of
        // the session would have gone untested.
        ASSERT_FALSE(jogada.FrasesDoInspetor.empty());
        // Taken by value because the text is cut up below.
        for (std::string texto : jogada.Textos) {
            for (const std::string& frase : jogada.FrasesDoInspetor)
                for (size_t onde; (onde = texto.find(frase)) != std::string::npos;) texto.erase(onde, frase.size());
            EXPECT_EQ(MarcaDePortugues(texto), "") << PalavraDoModo(modo) << ": " << texto;
        }
    }
}

// A learner who picks another language mid-way reads it from then on, answers kept.
TEST_F(ExerciciosEmIngles, ASessaoMudaDeIdiomaNoMeio) {
    // Undoes the fixture's English, as this session has to begin in Portuguese.
    DefineIdioma(TIdioma::Portugues);
    TExercicio exercicio = BuscaTrabalhada({TQuestao::ProximaEscolha(0, 2), TQuestao::ComoTermina(0)});
    exercicio.Modo = ModoExercicio::Prova;
    TSessaoExercicio sessao = std::get<TSessaoExercicio>(TSessaoExercicio::Abre(std::move(exercicio)));
    sessao.DefineNome("Ana");
    // A wrong answer to the first question and none to the second leave one correction of each
    // sort to translate.
    sessao.Responde(TRespostaNoh{{3, 7}, 1}, 0);
    sessao.Proxima();
    // The second step passes the unanswered question and finishes the exam, after which the
    // corrections are read.
    sessao.Proxima();
    const std::string resultado = sessao.ResultadoJson();
    ASSERT_EQ(sessao.Correcao(0)->Frase.substr(0, 8), "Errado: ");
    DefineIdioma(TIdioma::Ingles);
    // The order matters: the language is set first, and the session then renders its texts again
    // in it.
    sessao.Retraduz();
    EXPECT_EQ(sessao.Exercicio().Questao(0).Enunciado.substr(0, 30), "In search 0 (cycle 1), the sea");
    EXPECT_EQ(sessao.Correcao(0)->Frase.substr(0, 7), "Wrong: ");
    EXPECT_EQ(sessao.Correcao(1)->Frase.substr(0, 11), "No answer: ");
    EXPECT_EQ(sessao.TextoDoPlacar(), "0 of 2 right");
    // The result was taken before the switch, so equality shows that neither the answers nor the
    // file changed.
    EXPECT_EQ(sessao.ResultadoJson(), resultado);
}

TEST_F(ExerciciosEmIngles, OsArquivosEOHashNaoMudamComOIdioma) {
    for (const ModoExercicio modo : {ModoExercicio::Pratica, ModoExercicio::Prova}) {
        const TSessaoJogada ingles = Joga(modo);
        DefineIdioma(TIdioma::Portugues);
        const TSessaoJogada portugues = Joga(modo);
        // Back to English before the next mode is played, or its first session would run in
        // Portuguese.
        DefineIdioma(TIdioma::Ingles);
        // Shows that the language did change between the two sessions; otherwise the equalities
        // below would prove nothing.
        EXPECT_NE(ingles.Textos, portugues.Textos);
        EXPECT_EQ(ingles.Exercicio, portugues.Exercicio);
        // Two empty results would also be equal, so the text has to exist first.
        EXPECT_NE(ingles.Resultado, "");
        EXPECT_EQ(ingles.Resultado, portugues.Resultado);
        EXPECT_EQ(ingles.Csv, portugues.Csv);
    }
    EXPECT_EQ(HashDoExercicio(Atacantes(ModoExercicio::Pratica)), [] {
        DefineIdioma(TIdioma::Portugues);
        return HashDoExercicio(Atacantes(ModoExercicio::Pratica));
    }());
}

}  // namespace
}  // namespace tardomil
