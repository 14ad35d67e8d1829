// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "exemplos.h"
#include "exercicios/correcao_turma.h"
#include "exercicios/sessao_exercicio.h"
#include "inspecao/explicacao.h"

namespace tardomil {
namespace {

// The worked example's first search, four questions of four kinds.
TExercicio Exercicio(ModoExercicio modo) {
    TExercicio exercicio;
    exercicio.Cena = {"0", "2 7", "10 7", "0 0", "12 5 5"};
    // Under this tie-break the exact pick is the one right node, which makes kCerta the single
    // right answer to the first question.
    exercicio.Opcoes.Variante.Desempate = TipoDesempate::Livro;
    exercicio.Modo = modo;
    // The tests depend on this order: question 0 takes a node, 1 a number, 2 a candidate move and
    // 3 the outcome of the match.
    exercicio.Questoes = {TQuestao::ProximaEscolha(0, 1), TQuestao::Valor(0, 3, CampoDoNoh::F),
                          TQuestao::Candidato(0, 0, 4), TQuestao::Partida()};
    return exercicio;
}

// std::get throws if the session is refused, so a broken scene or question fails the test here.
TSessaoExercicio Abre(ModoExercicio modo) {
    return std::get<TSessaoExercicio>(TSessaoExercicio::Abre(Exercicio(modo)));
}

// Right for question 0 alone; kErrada below has the type question 1 asks for, but the wrong F.
const TRespostaNoh kCerta{{3, 6}, 1};
const TRespostaValor kErrada{8};
constexpr int64_t kInstante = 1'746'193'510'250;

TEST(SessaoExercicio, NaPraticaCadaRespostaEDitaNaHora) {
    TSessaoExercicio sessao = Abre(ModoExercicio::Pratica);
    EXPECT_EQ(sessao.Cabecalho(), "Questão 1 de 4");
    EXPECT_EQ(sessao.Correcao(0), nullptr);
    // The answer of the wrong type and the negative layer are both refused without using up the
    // question: the right answer after them is still accepted.
    EXPECT_EQ(sessao.Responde(TRespostaValor{7}, kInstante), "esta questão pede um nó: a célula e a camada de tempo t");
    EXPECT_EQ(sessao.Responde(TRespostaNoh{{3, 6}, -1}, kInstante), "a camada de tempo t conta do 0");
    EXPECT_EQ(sessao.Responde(kCerta, kInstante), "");
    ASSERT_NE(sessao.Correcao(0), nullptr);
    EXPECT_TRUE(sessao.Correcao(0)->Certa);
    EXPECT_EQ(sessao.Responde(kCerta, kInstante), "esta questão já foi respondida");
    // One right and one answered, of 4 questions. The refused attempts before and after the
    // accepted one leave no mark on the score.
    EXPECT_EQ(sessao.Placar(), (TPlacar{1, 1, 4}));
    sessao.Proxima();
    // A NaN has the right type but is no number to grade, so it is refused and the question stays
    // open.
    EXPECT_EQ(sessao.Responde(TRespostaValor{std::nan("")}, kInstante), "esta questão pede um número");
    EXPECT_EQ(sessao.Responde(kErrada, kInstante + 1000), "");
    EXPECT_FALSE(sessao.Correcao(1)->Certa);
    EXPECT_EQ(sessao.TextoDoPlacar(), "1 de 4 certas");
    sessao.Proxima();
    sessao.Proxima();  // the move left unanswered
    // The answer below claims a goal, so the match must really end in one.
    ASSERT_TRUE(sessao.Exercicio().Partida().Gol());
    EXPECT_EQ(sessao.Responde(TRespostaPartida{true, 0}, kInstante), "os ciclos contam do 1");
    // The cycle count is read from the match itself, so the test does not fix a figure for it.
    EXPECT_EQ(sessao.Responde(TRespostaPartida{true, sessao.Exercicio().Partida().Ciclos()}, kInstante + 2000), "");
    sessao.Proxima();
    EXPECT_TRUE(sessao.Terminada());
    EXPECT_EQ(sessao.Responde(kCerta, kInstante), "o exercício já terminou");
    EXPECT_EQ(sessao.TextoDoPlacar(), "2 de 4 certas");
    // The question that was skipped has a correction too, and its sentence opens by saying that no
    // answer was given. The prefix compared is 14 bytes long.
    ASSERT_NE(sessao.Correcao(2), nullptr);
    EXPECT_EQ(sessao.Correcao(2)->Frase.substr(0, 14), "Sem resposta: ");
}

TEST(SessaoExercicio, NaProvaONotaEAsRazoesSoNoFim) {
    TSessaoExercicio sessao = Abre(ModoExercicio::Prova);
    // The name is set first so that its absence cannot be what withholds the result further down.
    EXPECT_EQ(sessao.DefineNome("Ana"), "");
    EXPECT_EQ(sessao.Responde(kCerta, kInstante), "");
    EXPECT_EQ(sessao.Correcao(0), nullptr);
    EXPECT_FALSE(sessao.Placar());
    EXPECT_EQ(sessao.TextoDoPlacar(), "");
    EXPECT_EQ(sessao.ResultadoJson(), "");
    // The first step leaves the answered question and the other three skip theirs. The score then
    // counts one answer, yet every question gets a correction.
    for (int i = 0; i < 4; ++i) sessao.Proxima();
    ASSERT_TRUE(sessao.Terminada());
    EXPECT_EQ(sessao.Placar(), (TPlacar{1, 1, 4}));
    for (int32_t q = 0; q < 4; ++q) EXPECT_NE(sessao.Correcao(q), nullptr) << q;
    EXPECT_NE(sessao.ResultadoJson(), "");
}

TEST(SessaoExercicio, ONomeDoAluno) {
    TSessaoExercicio sessao = Abre(ModoExercicio::Pratica);
    // Each name breaks one rule. The lone byte e9 is an accented letter in Latin-1 but an
    // incomplete sequence in UTF-8, and 101 letters are one over the limit.
    const std::pair<std::string, std::string> recusados[] = {
        {"", "o nome está vazio"},
        {" \t ", "o nome está vazio"},
        {"Ana\nBeatriz", "o nome tem um caractere de controle"},
        {"Jos\xe9", "o nome não é texto UTF-8"},
        {std::string(101, 'a'), "o nome tem mais de 100 caracteres"},
    };
    // A refused name is not kept, not even in part: the name is still empty after the loop.
    for (const auto& [nome, erro] : recusados) EXPECT_EQ(sessao.DefineNome(nome), erro);
    EXPECT_EQ(sessao.Nome(), "");
    EXPECT_EQ(sessao.ResultadoJson(), "");
    EXPECT_EQ(sessao.DefineNome("  Maria Conceição  "), "");
    EXPECT_EQ(sessao.Nome(), "Maria Conceição");
    // A hundred characters, accents counting one each.
    std::string cem;
    // This makes 100 characters in 150 bytes, so a limit counted in bytes would refuse it.
    for (int i = 0; i < 50; ++i) cem += "aé";
    EXPECT_EQ(sessao.DefineNome(cem), "");
}

// The result file says what the session graded, and grading it again agrees.
TEST(SessaoExercicio, OResultadoSeCorrigeDeNovoIgual) {
    TSessaoExercicio sessao = Abre(ModoExercicio::Pratica);
    sessao.DefineNome("Ana, \"a\" primeira");
    sessao.Responde(kCerta, kInstante);
    sessao.Proxima();
    // 61 seconds after the first answer, so the time in the file tells the two apart: 13:45:10.250
    // becomes 13:46:11.250, the instant of the last answer.
    sessao.Responde(kErrada, kInstante + 61'000);
    const std::string json = sessao.ResultadoJson();
    EXPECT_NE(json.find("\"quando\": \"2025-05-02T13:46:11.250Z\""), std::string::npos) << json;
    const TResultadoCorrigido corrigido = CorrigeResultado(sessao.Exercicio(), "ana.json", json);
    EXPECT_EQ(corrigido.Erro, "");
    EXPECT_EQ(corrigido.Nome, "Ana, \"a\" primeira");
    // Unanswered questions come back as nullopt, distinct from the false of a wrong answer.
    const std::vector<std::optional<bool>> esperadas = {true, false, std::nullopt, std::nullopt};
    EXPECT_EQ(corrigido.Questoes, esperadas);
    // The name has a comma and quotes, so it is quoted and its inner quotes are doubled. After the
    // hash come 1 right, 4 in total, then one column per question: 1, 0 and two left empty for the
    // unanswered.
    EXPECT_EQ(sessao.LinhaCsv(), "\"Ana, \"\"a\"\" primeira\"," + sessao.Exercicio().Hash() + ",1,4,1,0,,\n");
    EXPECT_EQ(CabecalhoCsvDoResultado(4, false), "nome,exercicio,certas,total,q1,q2,q3,q4\n");
}

}  // namespace
}  // namespace tardomil

namespace tardomil {
namespace {

// "Criar exercício" from the search and pick the inspector stands at.
TEST(CriaExercicio, DaBuscaEDaEscolhaDoInspetor) {
    const TOrigemDaPartida origem = OrigemDoExemplo(kExemplos[3], {}, 1003);
    const TPartidaDoExercicio jogada(origem.Cena, origem.Opcoes, origem.Semente);
    // The first pick with a refused move and three picks after it.
    int32_t busca = 0;
    int32_t escolha = 0;
    int32_t movimento = -1;
    // Both loops stop once a refused move is found, but each increment still runs before its
    // condition is tested. Found at search 2, pick 5, the indices end as 3 and 6, which the two
    // decrements below undo.
    for (; busca < jogada.NumBuscas() && movimento < 0; ++busca) {
        const auto& escolhas = jogada.Busca(busca).Busca.Escolhas;
        // The bound leaves three picks after this one: of 5 picks, just 0 and 1 qualify.
        for (escolha = 0; escolha + 3 < static_cast<int32_t>(escolhas.size()) && movimento < 0; ++escolha) {
            const auto& c = escolhas[static_cast<size_t>(escolha)].Candidatos;
            const auto recusa = std::find_if(c.begin(), c.end(), [](const auto& m) { return EhRecusa(m.Destino); });
            if (recusa != c.end()) movimento = static_cast<int32_t>(recusa - c.begin());
        }
    }
    // Must come before the decrements, since without a find the indices point at no pick.
    ASSERT_GE(movimento, 0);
    --busca;
    --escolha;
    auto criado = CriaExercicio(origem, jogada.Registro(), busca, escolha);
    ASSERT_TRUE(std::holds_alternative<TExercicio>(criado)) << std::get<std::string>(criado);
    // The three picks after the chosen one are asked first, then the F of the chosen node, its
    // first refused move, how the search ends and how the match ends.
    const std::vector<TQuestao> esperadas = {
        TQuestao::ProximaEscolha(busca, escolha + 1),
        TQuestao::ProximaEscolha(busca, escolha + 2),
        TQuestao::ProximaEscolha(busca, escolha + 3),
        TQuestao::Valor(busca, escolha, CampoDoNoh::F),
        TQuestao::Candidato(busca, escolha, movimento),
        TQuestao::ComoTermina(busca),
        TQuestao::Partida(),
    };
    EXPECT_EQ(std::get<TExercicio>(criado).Questoes, esperadas);

    EXPECT_EQ(std::get<std::string>(CriaExercicio(origem, jogada.Registro(), 99, 0)),
              "Escolha uma busca da partida para fazer dela um exercício.");
}

// Random opponents draw from the clock: another seed plays another match.
TEST(CriaExercicio, RecusaUmaPartidaQueASementeNaoRepete) {
    TOrigemDaPartida origem = OrigemDoExemplo(kExemplos[0], {}, 1000);
    origem.Opcoes.Caixas[Caixa::CBAdversario] = true;
    const TPartidaDoExercicio jogada(origem.Cena, origem.Opcoes, origem.Semente);
    // With the seed that was played the exercise is created, so the refusal below can come from
    // the seed alone.
    ASSERT_TRUE(std::holds_alternative<TExercicio>(CriaExercicio(origem, jogada.Registro(), 2, 1)));
    // The record still comes from seed 1000, so replaying the origin no longer reproduces it.
    origem.Semente = 77;
    EXPECT_EQ(std::get<std::string>(CriaExercicio(origem, jogada.Registro(), 2, 1)),
              "A partida não se repete a partir da cena, das opções e da semente: os movimentos aleatórios dos "
              "adversários não seriam os mesmos, e o exercício não perguntaria pela busca mostrada.");
}

}  // namespace
}  // namespace tardomil
