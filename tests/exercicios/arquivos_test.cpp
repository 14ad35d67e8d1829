// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise and result files, and links to an exercise: what is written reads back
// the same, and what is malformed is refused with a message that says where.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "exemplos.h"
#include "exercicios/arquivo_exercicio.h"
#include "exercicios/correcao_turma.h"
#include "exercicios/exercicio_preparado.h"
#include "exercicios/link_exercicio.h"

namespace tardomil {
namespace {

using json = nlohmann::json;

// Exercises go from text or link to a TExercicio, then to a prepared exercise that has played its
// match, and last to the marking of a result file. The tests follow that path and hold each stage
// to its own refusals: the reader judges form, the preparation judges what the match can answer,
// and the marking judges a result against the prepared questions. Most refusal cases start from
// one small valid document and change a single part, so the message can be tied to that change.
// Messages are compared whole, so rewording one in the program means changing it here.
std::shared_ptr<const TExercicioPreparado> Prepara(const TExercicio& exercicio) {
    auto preparado = TExercicioPreparado::Prepara(exercicio);
    if (auto* erro = std::get_if<std::string>(&preparado)) ADD_FAILURE() << *erro;
    return std::get<std::shared_ptr<const TExercicioPreparado>>(preparado);
}

// "Criar exercício" on the attackers' example, at its fourth search's third pick.
TExercicio Tipico() {
    // The match is played here because CriaExercicio takes its record along with the origin. The
    // indexes 3 and 2 count from zero. If creation fails, the failure is noted first and std::get
    // then throws, which ends the calling test.
    TRegistroPartida registro;
    const TOrigemDaPartida origem = OrigemDoExemplo(kExemplos[3], {}, 1003);
    const TPartidaDoExercicio partida(origem.Cena, origem.Opcoes, origem.Semente);
    auto criado = CriaExercicio(origem, partida.Registro(), 3, 2);
    if (auto* erro = std::get_if<std::string>(&criado)) ADD_FAILURE() << *erro;
    return std::get<TExercicio>(criado);
}

// Flattens each question's wording and its alternatives, in order, into one list. Two prepared
// exercises with equal lists show the student the same text, which catches a loss in reading that
// comparing the question requests alone would not.
std::vector<std::string> Enunciados(const TExercicioPreparado& exercicio) {
    std::vector<std::string> textos;
    for (int32_t i = 0; i < exercicio.NumQuestoes(); ++i) {
        textos.push_back(exercicio.Questao(i).Enunciado);
        for (const TAlternativa& a : exercicio.Questao(i).Alternativas) textos.push_back(a.Texto);
    }
    return textos;
}

// Fields are moved to chosen values before writing, so that one dropped by the writer or ignored
// by the reader has a chance to show up.
TEST(ArquivoExercicio, GravaELeOMesmoExercicio) {
    TExercicio exercicio = Tipico();
    exercicio.Titulo = "Atacantes, busca 3";
    exercicio.Modo = ModoExercicio::Prova;
    exercicio.Opcoes.Controles[Controle::ScrollBola] = 3;
    exercicio.Opcoes.Timeout = "25";
    EXPECT_FALSE(DefineHeuristica(exercicio.Opcoes.Variante, "max(adx, ady) + 0.5"));
    // Asks for two questions of a kind instead of naming a search and a pick, so the file carries
    // both forms of question.
    exercicio.Questoes.push_back(TQuestao::Pedido(TipoQuestao::Valor, 2));
    const std::string texto = EscreveExercicio(exercicio);
    auto lido = LeExercicio(texto);
    // The std::get in the message runs only when the assertion fails; on success the variant holds
    // an exercise and asking it for a string would throw.
    ASSERT_TRUE(std::holds_alternative<TExercicio>(lido)) << std::get<std::string>(lido);
    const TExercicio& relido = std::get<TExercicio>(lido);
    // Writing the reread exercise must give the same text, byte for byte. This alone would miss a
    // field the writer leaves out, hence the separate comparisons of questions, mode, hash and
    // wording below.
    EXPECT_EQ(EscreveExercicio(relido), texto);
    EXPECT_EQ(relido.Questoes, exercicio.Questoes);
    EXPECT_EQ(relido.Modo, ModoExercicio::Prova);
    EXPECT_EQ(HashDoExercicio(relido), HashDoExercicio(exercicio));
    EXPECT_EQ(Enunciados(*Prepara(relido)), Enunciados(*Prepara(exercicio)));
    // The title and the mode are not what the answers depend on.
    TExercicio outro = relido;
    outro.Titulo = "outro";
    outro.Modo = ModoExercicio::Pratica;
    EXPECT_EQ(HashDoExercicio(outro), HashDoExercicio(exercicio));
    // A different seed can play a different match and so change the answers, which is why it must
    // change the hash although the title and mode do not.
    outro.Semente += 1;
    EXPECT_NE(HashDoExercicio(outro), HashDoExercicio(exercicio));
}

TEST(LinkDoExercicio, UmExercicioTipicoCabeEVoltaIgual) {
    TExercicio tipico = Tipico();
    // Twenty questions make a longer exercise than the typical one, and both have to stay under a
    // quarter of the link limit.
    auto vinte = ExercicioDeProximasEscolhas(OrigemDoExemplo(kExemplos[4], {}), 20);
    for (const TExercicio& exercicio : {tipico, std::get<TExercicio>(vinte)}) {
        const TLinkEscrito link = EscreveLinkDoExercicio("https://escola.example/tardomil/", exercicio);
        ASSERT_EQ(link.Erro, "");
        EXPECT_LT(link.Endereco.size(), LimiteDoLink / 4);
        const size_t consulta = link.Endereco.find('?');
        // The reader is given the query with its leading question mark. The view points into
        // link.Endereco, which lives until the end of this pass of the loop.
        auto lido = LeLinkDoExercicio(std::string_view(link.Endereco).substr(consulta));
        ASSERT_TRUE(std::holds_alternative<TExercicio>(lido)) << std::get<std::string>(lido);
        EXPECT_EQ(EscreveExercicio(std::get<TExercicio>(lido)), EscreveExercicio(exercicio));
    }
    TExercicio grande = tipico;
    // The largest permitted number of questions is still too long for a link, so the writer has to
    // report an error and point to a file instead.
    grande.Questoes.assign(kQuestoesMaximas, TQuestao::ProximaEscolha(3, 3));
    EXPECT_EQ(EscreveLinkDoExercicio("https://escola.example/", grande).Erro,
              "O exercício não cabe num link (mais de 16 KB); grave-o num arquivo.");
}

TEST(LinkDoExercicio, RecusaUmLinkQueNaoLe) {
    // Each case stops at a different stage: the query's parameters, the base64url characters, the
    // length, and then the exercise reader. The run of letters has the full limit's length by
    // itself, so the parameter name in front takes the link over it. In the last two the reader's
    // own message appears after the link's prefix.
    const std::pair<std::string, std::string> casos[] = {
        {"?cena=0", "O link de um exercício leva só \"exercicio=\" e o exercício."},
        {"?exercicio=abc&forca=3", "O link de um exercício leva só \"exercicio=\" e o exercício."},
        {"?exercicio=a%20b", "O link do exercício está malformado (um caractere fora do base64url) e não foi lido."},
        {"?exercicio=" + std::string(LimiteDoLink, 'A'), "O link tem mais de 16 KB e não foi lido."},
        {"?exercicio=e30", "O exercício do link não pôde ser lido: falta \"cena\"."},
        {"?exercicio=YWJj",
         "O exercício do link não pôde ser lido: não é JSON válido (erro de sintaxe perto do byte 1)."},
    };
    for (const auto& [consulta, erro] : casos) {
        auto lido = LeLinkDoExercicio(consulta);
        ASSERT_TRUE(std::holds_alternative<std::string>(lido)) << consulta;
        // The trace is cut to 40 characters because one of the links is longer than the whole
        // limit.
        EXPECT_EQ(std::get<std::string>(lido), erro) << consulta.substr(0, 40);
    }
}

// The smallest exercise the reader accepts: scene, seed and questions, with the other keys left
// out. json::array is needed around the single question so that the braces build a list holding
// one object. The match this scene and seed play also fixes the counts expected in later messages,
// such as 8 searches and 17 picks in search 0, so changing either means working those out again.
json Valido() {
    return {{"cena", "0\n2 7\n10 7\n0 0\n12 5 5"},
            {"semente", 7},
            {"questoes", json::array({{{"tipo", "proxima_escolha"}, {"busca", 0}, {"escolha", 1}}})}};
}

// A change of one part of a valid exercise, and what the reader says of it.
struct TCasoMalformado {
    // The complete document handed to the reader, not just the changed part.
    std::string Texto;
    // The exact message expected, including the path of the offending key.
    std::string Mensagem;
};

// Assigning through a JSON pointer creates what is missing on the way: "/opcoes/forca" adds an
// "opcoes" object to the valid exercise, which has none, and then sets "forca" in it. An existing
// key is replaced.
std::string Com(const std::string& ponteiro, json valor) {
    json exercicio = Valido();
    exercicio[json::json_pointer(ponteiro)] = std::move(valor);
    return exercicio.dump();
}

// Takes a top-level key by name, not a pointer, so it cannot remove something nested.
std::string Sem(const std::string& chave) {
    json exercicio = Valido();
    exercicio.erase(chave);
    return exercicio.dump();
}

// Replaces the whole list, so the question under test is the only one and its errors are reported
// at questoes[0].
std::string Questao(json questao) { return Com("/questoes", json::array({std::move(questao)})); }

TEST(ArquivoExercicio, RecusaOQueEstaMalformado) {
    // 201 lines, one over the limit of 200, and far below 16384 characters, so the line count is
    // what gets reported.
    std::string cena201;
    for (int i = 0; i < 201; ++i) cena201 += "0\n";
    // Valid JSON of 600000 characters nested 300000 deep. It is below the 1 MB limit, so it
    // reaches the parser, and the deep nesting must end in the ordinary message and not exhaust
    // the stack.
    std::string aninhado = std::string(300000, '[') + std::string(300000, ']');
    // Positions count from 1: in the second text the stray closing brace is byte 14, and "max(adx"
    // has seven characters, so its missing part is reported at column 8. Numeric limits are tried
    // just outside where that matters: 4294967296 is one more than a 32-bit seed can hold. Options
    // that take a value are texts, while switches are true or false. The two requests for 600
    // questions are each within 1 to 1000 but add up to 1200, so the total has to be checked as
    // well as each request.
    const TCasoMalformado casos[] = {
        {"", "não é JSON válido (erro de sintaxe perto do byte 1)"},
        {"{\"cena\": \"0\",}", "não é JSON válido (erro de sintaxe perto do byte 14)"},
        {"[1]", "esperado um objeto JSON"},
        {aninhado, "esperado um objeto JSON"},
        {std::string(kTamanhoMaximoDoArquivo + 1, ' '), "o arquivo tem mais de 1 MB"},
        {Sem("cena"), "falta \"cena\""},
        {Sem("semente"), "falta \"semente\""},
        {Sem("questoes"), "falta \"questoes\""},
        {Com("/autor", "eu"),
         "chave desconhecida \"autor\" (esperado formato, versao, titulo, modo, cena, semente, opcoes, planejador, "
         "questoes ou hash)"},
        {Com("/formato", "tardomil-resultado"), "formato: esperado \"tardomil-exercicio\""},
        {Com("/versao", 2), "versao: esperado um inteiro de 1 a 1"},
        {Com("/modo", "exame"), "modo: 'exame' (esperado pratica ou prova)"},
        {Com("/cena", 5), "cena: esperado um texto"},
        {Com("/cena", cena201), "cena: mais de 200 linhas"},
        {Com("/cena", std::string(20000, '1')), "cena: texto de mais de 16384 caracteres"},
        {Com("/semente", -1), "semente: esperado um inteiro de 0 a 4294967295"},
        {Com("/semente", 4294967296), "semente: esperado um inteiro de 0 a 4294967295"},
        {Com("/semente", 1.5), "semente: esperado um inteiro de 0 a 4294967295"},
        {Com("/opcoes", json::array()), "opcoes: esperado um objeto JSON"},
        {Com("/opcoes/forca", "9"), "opcoes.forca: valor inválido '9' (esperado um inteiro de 1 a 3)"},
        {Com("/opcoes/forca", json::array()), "opcoes.forca: esperado um texto"},
        {Com("/opcoes/ataque", "sim"), "opcoes.ataque: esperado true ou false"},
        {Com("/opcoes/xyz", true), "opcoes.xyz: opção desconhecida"},
        {Com("/opcoes/partidas", "5"), "opcoes.partidas: opção do tardomil-sim, que um exercício não leva"},
        {Com("/opcoes/semente", "5"), "opcoes.semente: a semente vai em \"semente\", fora de \"opcoes\""},
        {Com("/opcoes/heuristica", "zero"), "opcoes.heuristica: o planejador vai em \"planejador\""},
        {Com("/planejador/heuristica", "max(adx"),
         "planejador.heuristica: 'max(adx' não é uma heurística (manhattan, chebyshev ou zero) nem uma expressão: "
         "coluna 8: esperado ',' ou ')'"},
        {Com("/planejador/planejador", "rapido"), "planejador.planejador: 'rapido' (esperado tempo ou sem-tempo)"},
        {Com("/planejador/desempate", "sorte"), "planejador.desempate: 'sorte' (esperado programa ou livro)"},
        {Com("/planejador/outro", 1),
         "planejador: chave desconhecida \"outro\" (esperado heuristica, planejador ou desempate)"},
        {Com("/questoes", json::array()), "questoes: nenhuma questão"},
        {Com("/questoes", json::object()), "questoes: esperado uma lista"},
        {Questao(3), "questoes[0]: esperado um objeto JSON"},
        {Questao({{"busca", 0}}), "questoes[0]: falta \"tipo\""},
        {Questao({{"tipo", "adivinha"}}),
         "questoes[0].tipo: 'adivinha' (esperado proxima_escolha, valor, candidato, desfecho ou partida)"},
        {Questao({{"tipo", "proxima_escolha"}, {"busca", 0}}), "questoes[0]: falta \"escolha\""},
        {Questao({{"tipo", "proxima_escolha"}, {"busca", 0}, {"escolha", 1}, {"movimento", 2}}),
         "questoes[0]: chave desconhecida \"movimento\" (esperado tipo, busca ou escolha)"},
        {Questao({{"tipo", "proxima_escolha"}, {"busca", -1}, {"escolha", 1}}),
         "questoes[0].busca: esperado um inteiro de 0 a 1000000"},
        {Questao({{"tipo", "proxima_escolha"}, {"busca", 0}, {"escolha", "1"}}),
         "questoes[0].escolha: esperado um inteiro de 0 a 10000000"},
        {Questao({{"tipo", "valor"}, {"busca", 0}, {"escolha", 1}}), "questoes[0]: falta \"campo\""},
        {Questao({{"tipo", "valor"}, {"busca", 0}, {"escolha", 1}, {"campo", "k"}}),
         "questoes[0].campo: 'k' (esperado f, g ou h)"},
        {Questao({{"tipo", "candidato"}, {"busca", 0}, {"escolha", 1}, {"movimento", 9}}),
         "questoes[0].movimento: esperado um inteiro de 0 a 8"},
        {Questao({{"tipo", "proxima_escolha"}, {"quantas", 5000}}),
         "questoes[0].quantas: esperado um inteiro de 1 a 1000"},
        {Questao({{"tipo", "desfecho"}, {"quantas", 1}, {"escolha", 3}}),
         "questoes[0]: chave desconhecida \"escolha\" (esperado tipo, quantas ou busca)"},
        {Com("/questoes",
             json::array({{{"tipo", "proxima_escolha"}, {"quantas", 600}}, {{"tipo", "valor"}, {"quantas", 600}}})),
         "questoes: mais de 1000 questões"},
        {Com("/hash", std::string(64, '0')),
         "hash: não confere com o conteúdo: a cena, as opções, a semente, o planejador ou as questões mudaram "
         "depois que o exercício foi gravado (apague \"hash\" para aceitá-lo assim)"},
    };
    // A text that is wrongly accepted stops the test at once, since the variant then has no
    // message to compare. Traces are cut because some of the texts are hundreds of thousands of
    // characters long.
    for (const TCasoMalformado& caso : casos) {
        auto lido = LeExercicio(caso.Texto);
        ASSERT_TRUE(std::holds_alternative<std::string>(lido)) << caso.Texto.substr(0, 200);
        EXPECT_EQ(std::get<std::string>(lido), caso.Mensagem) << caso.Texto.substr(0, 200);
    }
}

// Well formed, yet not an exercise this match can ask.
TEST(ArquivoExercicio, RecusaOQueAPartidaNaoPodePerguntar) {
    // An opponent stands on the only kick position: every search runs to its bound.
    json longa = Valido();
    longa["cena"] = "1\n3 7\n12 7\n0 0\n20 5 5\n11 7 0 0";
    // Both values are the highest an exercise may carry, so neither option is refused for itself
    // and the refusal comes from the match's total: 40 searches of 10000 picks reach 400000, and
    // the next pick goes over.
    longa["opcoes"] = {{"limite-busca", "10000"}, {"timeout", "200"}};
    const std::string bloqueada = longa.dump();
    // Limits here depend on the match played, not on the file's form. With 8 searches the valid
    // indexes are 0 to 7, so search 8 is refused, and so is a request for 9 outcome questions.
    // Search 0 has 17 picks, 0 to 16, yet a next-pick question starts at 1 because pick 0 is
    // always the initial node. One scene leads to no search at all, which makes even search 0 out
    // of range.
    const TCasoMalformado casos[] = {
        {Com("/opcoes/timeout", "1000"), "opcoes.timeout: num exercício, um inteiro até 200 (o exercício traz 1000)"},
        {Com("/opcoes/timeout", "abc"), "opcoes.timeout: num exercício, um inteiro até 200 (o exercício traz 'abc')"},
        {Com("/opcoes/limite-busca", "50000"),
         "opcoes.limite-busca: num exercício, no máximo 10000 escolhas por busca (o exercício traz 50000)"},
        {Questao({{"tipo", "proxima_escolha"}, {"busca", 99}, {"escolha", 1}}),
         "questoes[0]: busca 99 fora do intervalo: a partida fez 8 buscas (de 0 a 7)"},
        {Questao({{"tipo", "proxima_escolha"}, {"busca", 0}, {"escolha", 0}}),
         "questoes[0]: a escolha 0 é sempre o nó inicial; pergunte a partir da escolha 1"},
        {Questao({{"tipo", "candidato"}, {"busca", 0}, {"escolha", 100}, {"movimento", 0}}),
         "questoes[0]: escolha 100 fora do intervalo: a busca 0 tem 17 escolhas (de 0 a 16)"},
        {Questao({{"tipo", "partida"}, {"quantas", 2}}), "questoes[0]: só há uma partida para perguntar"},
        {Questao({{"tipo", "desfecho"}, {"quantas", 9}}),
         "questoes[0]: pedidas 9 questões de desfecho, mas a partida só tem 8"},
        {Questao({{"tipo", "desfecho"}, {"quantas", 1}, {"busca", 8}}),
         "questoes[0]: busca 8 fora do intervalo: a partida fez 8 buscas (de 0 a 7)"},
        {Com("/cena", "1\n3 7\n10 2\n0 0\n20 5 5"),
         "questoes[0]: busca 0 fora do intervalo: a partida fez nenhuma busca"},
        {bloqueada,
         "a partida passa de 400000 escolhas; um exercício precisa de uma partida mais curta (um timeout ou um "
         "limite de busca menor)"},
    };
    // Reading has to succeed before preparation fails. If a check moved from one stage to the
    // other, the first assertion would show it.
    for (const TCasoMalformado& caso : casos) {
        auto lido = LeExercicio(caso.Texto);
        ASSERT_TRUE(std::holds_alternative<TExercicio>(lido)) << std::get<std::string>(lido);
        auto preparado = TExercicioPreparado::Prepara(std::get<TExercicio>(lido));
        ASSERT_TRUE(std::holds_alternative<std::string>(preparado)) << caso.Texto;
        EXPECT_EQ(std::get<std::string>(preparado), caso.Mensagem);
    }
}

// A result file written as the session writes one, with all four kinds of answer.
json ResultadoValido(const TExercicioPreparado& exercicio) {
    // The answers stand in the order of the questions in the test that uses them. Only the first
    // two carry a "certa" mark, showing that it may be left out, and only the last has a time. The
    // declared total of 2 right answers is the first plus one of the two unmarked ones, as the
    // second is marked wrong.
    return {{"exercicio", exercicio.Hash()},
            {"nome", "Ana"},
            {"respostas", json::array({{{"x", 3}, {"y", 6}, {"t", 1}, {"certa", true}},
                                       {{"valor", 8}, {"certa", false}},
                                       {{"destino", "mantido"}},
                                       {{"gol", true}, {"ciclo", 6}, {"quando", "2025-05-02T13:45:10.250Z"}}})},
            {"certas", 2},
            {"total", 4}};
}

TEST(ResultadoExercicio, CorrigeERecusaOQueEstaMalformadoOuAlterado) {
    TExercicio base;
    base.Cena = {"0", "2 7", "10 7", "0 0", "12 5 5"};
    base.Opcoes.Variante.Desempate = TipoDesempate::Livro;
    // One question of each kind, matched by position with the four answers of ResultadoValido.
    // Reordering them would pair an answer with a question of another kind.
    base.Questoes = {TQuestao::ProximaEscolha(0, 1), TQuestao::Valor(0, 3, CampoDoNoh::F), TQuestao::Candidato(0, 0, 4),
                     TQuestao::Partida()};
    const auto exercicio = Prepara(base);
    const json valido = ResultadoValido(*exercicio);
    // The unchanged result must be accepted first; otherwise the refusals below could come from
    // the base document and not from the change each case makes.
    const TResultadoCorrigido corrigido = CorrigeResultado(*exercicio, "ana.json", valido.dump());
    EXPECT_EQ(corrigido.Erro, "");
    EXPECT_EQ(corrigido.Certas(), 2);

    // Works on a fresh copy each time, so cases do not affect one another. "/respostas/0" replaces
    // a whole answer, while "/respostas/0/certa" changes just its mark.
    const auto com = [&](const std::string& ponteiro, json valor) {
        json resultado = valido;
        resultado[json::json_pointer(ponteiro)] = std::move(valor);
        return resultado.dump();
    };
    // The message for a foreign exercise quotes the first 12 characters of this hash, so the
    // expected text is built from the computed value and survives a change to the questions.
    const std::string hash = exercicio->Hash();
    // The first cases break the form, the last ones contradict the marking. Answer 1 is wrong, so
    // marking it right is refused, and marking the right answer 0 as wrong is refused too. The
    // declared totals are checked the same way: 3 against the 2 counted, and 5 against 4
    // questions. A goal and its cycle go together: without a goal a cycle is an error, and with
    // one its absence is.
    const TCasoMalformado casos[] = {
        {"nada", "não é JSON válido (erro de sintaxe perto do byte 2)"},
        {"{}", "falta \"exercicio\""},
        {com("/exercicio", std::string(64, 'a')),
         "exercicio: o resultado foi feito para outro exercício (hash aaaaaaaaaaaa…, e este é " + hash.substr(0, 12) +
             "…)"},
        {com("/nome", " "), "nome: o nome está vazio"},
        {com("/nome", 7), "nome: esperado um texto"},
        {com("/respostas", json::array({nullptr, nullptr, nullptr})),
         "respostas: o exercício tem 4 questões, e o resultado traz 3 respostas"},
        {com("/respostas/0", {{"x", 3}, {"y", 6}}), "respostas[0]: falta \"t\""},
        {com("/respostas/0", {{"x", "3"}, {"y", 6}, {"t", 1}}),
         "respostas[0].x: esperado um inteiro de -2147483648 a 2147483647"},
        {com("/respostas/0", {{"x", 3}, {"y", 6}, {"t", 1}, {"z", 1}}),
         "respostas[0]: chave desconhecida \"z\" (esperado x, y, t, certa ou quando)"},
        {com("/respostas/0", 5), "respostas[0]: esperado um objeto JSON"},
        {com("/respostas/1", {{"valor", "sete"}}), "respostas[1].valor: esperado um número"},
        {com("/respostas/2", {{"destino", "talvez"}}),
         "respostas[2].destino: 'talvez' (esperado mantido, repetido, chegada, cruzamento ou bola)"},
        {com("/respostas/3", {{"gol", false}, {"ciclo", 3}}), "respostas[3].ciclo: sem gol não há ciclo"},
        {com("/respostas/3", {{"gol", true}}), "respostas[3]: falta \"ciclo\""},
        {com("/respostas/3/quando", 5), "respostas[3].quando: esperado um texto"},
        {com("/respostas/1/certa", true),
         "respostas[1]: marcada como certa, mas está errada: o resultado foi alterado depois de gravado"},
        {com("/respostas/0/certa", false),
         "respostas[0]: marcada como errada, mas está certa: o resultado foi alterado depois de gravado"},
        {com("/certas", 3), "certas: o arquivo diz 3, e a correção dá 2: o resultado foi alterado depois de gravado"},
        {com("/total", 5),
         "total: o arquivo diz 5, mas o exercício tem 4 questões: o resultado foi alterado depois de gravado"},
    };
    // Erro is empty when a result is accepted, so a case that slips through fails the comparison,
    // and the remaining cases still run.
    for (const TCasoMalformado& caso : casos)
        EXPECT_EQ(CorrigeResultado(*exercicio, "x", caso.Texto).Erro, caso.Mensagem);
}

}  // namespace
}  // namespace tardomil
