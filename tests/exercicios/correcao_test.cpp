// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner is told, on scenes small enough to work out by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "exemplos.h"
#include "exercicios/exercicio_preparado.h"
#include "inspecao/explicacao.h"

namespace tardomil {
namespace {

// planner/ORDEM.md works this search by hand: the robot on (2, 7), the ball on
// (10, 7), kick positions (9, 6), (9, 7) and (9, 8), no opponent.
const std::vector<std::string> kCampoAberto = {"0", "2 7", "10 7", "0 0", "12 5 5"};
// An opponent on (6, 5) stepping left toward the robot on (5, 5).
const std::vector<std::string> kAdversarioAoLado = {"1", "5 5", "20 7", "0 0", "22 5 5", "6 5 -1 0"};
// The robot on (11, 7), past the ball on (10, 7): its kick positions are to the left.
const std::vector<std::string> kDepoisDaBola = {"0", "11 7", "10 7", "0 0", "20 5 5"};

// Builds the variant a test is worked out with. Tests that pass {} instead run on the default
// variant, whose tie-break is the program's own order.
TVariantePlanejador Variante(std::string_view heuristica, TipoDesempate desempate,
                             TipoPlanejador planejador = TipoPlanejador::Tempo) {
    TVariantePlanejador variante;
    // DefineHeuristica returns something that tests true when the text is refused, so a mistyped
    // heuristic shows up here and not as a puzzling sentence later.
    EXPECT_FALSE(DefineHeuristica(variante, heuristica));
    variante.Desempate = desempate;
    variante.Planejador = planejador;
    return variante;
}

// Turns a scene and its questions into a prepared exercise that can be corrected. The result is
// shared and const, so correcting one answer cannot alter the exercise for the next.
std::shared_ptr<const TExercicioPreparado> Prepara(const std::vector<std::string>& cena,
                                                   const TVariantePlanejador& variante,
                                                   std::vector<TQuestao> questoes) {
    TExercicio exercicio;
    exercicio.Cena = cena;
    exercicio.Opcoes.Variante = variante;
    exercicio.Questoes = std::move(questoes);
    auto preparado = TExercicioPreparado::Prepara(std::move(exercicio));
    // Records the reason first; the std::get below then throws std::bad_variant_access, which ends
    // the test instead of letting it go on without an exercise.
    if (auto* erro = std::get_if<std::string>(&preparado)) ADD_FAILURE() << *erro;
    return std::get<std::shared_ptr<const TExercicioPreparado>>(preparado);
}

// One question with one answer to it, the verdict and the whole sentence expected. The sentence is
// compared in full, so a change of wording in the correction has to be repeated in the tables.
struct TCaso {
    TQuestao Questao;
    TResposta Resposta;
    bool Certa;
    std::string Frase;
};

// Corrects a table of answers on a single scene and variant. The search is prepared once for the
// whole table.
void Confere(const std::vector<std::string>& cena, const TVariantePlanejador& variante,
             const std::vector<TCaso>& casos) {
    std::vector<TQuestao> questoes;
    // Case i becomes question i, even when several cases ask the same thing, so the loop below can
    // use one index for both the question and its expected result.
    for (const TCaso& caso : casos) questoes.push_back(caso.Questao);
    const auto exercicio = Prepara(cena, variante, questoes);
    for (size_t i = 0; i < casos.size(); ++i) {
        const TCorrecao correcao = exercicio->Corrige(static_cast<int32_t>(i), casos[i].Resposta);
        // The index is printed on failure, as it is the only thing that tells which row of the
        // table went wrong.
        EXPECT_EQ(correcao.Certa, casos[i].Certa) << i;
        EXPECT_EQ(correcao.Frase, casos[i].Frase) << i;
    }
}

// A node answer is a cell and a time layer; both count, since (3, 6) at t = 1 and at t = 2 are
// different nodes.
TRespostaNoh Noh(int32_t x, int32_t y, int32_t t) { return {{x, y}, t}; }

TEST(Correcao, ProximaEscolhaComODesempateDoLivro) {
    // The second argument is the index of the pick asked for. Pick 0 is the start, so index 1 asks
    // for the choice among the start's nine successors, staying included.
    const TQuestao primeira = TQuestao::ProximaEscolha(0, 1);
    // By now (3, 6) is closed and its successors are open. (4, 6) and (4, 7) at t = 2 have F = 2 +
    // 5 = 7, which ties them with (3, 7) and (3, 8) at t = 1, F = 1 + 6; least H leaves the first
    // two, and (4, 6) entered first.
    const TQuestao segunda = TQuestao::ProximaEscolha(0, 2);
    // The rows go through the different ways an answer is judged: the pick itself, a tie lost on
    // order of entry, a larger F, a closed node, a node not in the open list, no answer, and a tie
    // lost on H. For (1, 7) the sum is G 1 + H 8 = 9.
    Confere(kCampoAberto, Variante("manhattan", TipoDesempate::Livro),
            {
                {primeira, Noh(3, 6, 1), true,
                 "Certo: (3, 6), t = 1 é o nó aberto de menor F (F = 7 = G 1 + H 6); entre os 3 de F = 7, é o de "
                 "menor H e, entre os 3 de mesmo H, o primeiro a entrar na lista aberta."},
                {primeira, Noh(3, 7, 1), false,
                 "Errado: (3, 7), t = 1 empata em F = 7 e H = 6, e o desempate do livro toma o que entrou primeiro "
                 "na lista aberta: (3, 6), t = 1."},
                {primeira, Noh(1, 7, 1), false,
                 "Errado: (1, 7), t = 1 está aberto com F = 9, mas 3 nós abertos têm F = 7 (marcados), e o A* "
                 "escolhe sempre um nó de F mínimo: (3, 6), t = 1."},
                {primeira, Noh(2, 7, 0), false,
                 "Errado: (2, 7), t = 0 já foi escolhido antes: é um nó fechado. A busca escolhe (3, 6), t = 1, de "
                 "F = 7, o menor entre os 9 nós abertos."},
                {primeira, Noh(3, 6, 2), false,
                 "Errado: (3, 6), t = 2 não está na lista aberta. A busca escolhe (3, 6), t = 1, de F = 7, o menor "
                 "entre os 9 nós abertos."},
                {primeira, {}, false, "Sem resposta: a busca escolhe (3, 6), t = 1, de F = 7 = G 1 + H 6."},
                {segunda, Noh(3, 7, 1), false,
                 "Errado: (3, 7), t = 1 empata em F = 7, mas o desempate do livro prefere o menor H: (4, 6), t = 2 "
                 "tem H = 5, e (3, 7), t = 1 tem H = 6."},
                {segunda, Noh(4, 6, 2), true,
                 "Certo: (4, 6), t = 2 é o nó aberto de menor F (F = 7 = G 2 + H 5); entre os 4 de F = 7, é o de "
                 "menor H e, entre os 2 de mesmo H, o primeiro a entrar na lista aberta."},
            });
}

TEST(Correcao, ProximaEscolhaComAOrdemDoPrograma) {
    const auto exercicio = Prepara(kCampoAberto, {}, {TQuestao::ProximaEscolha(0, 1)});
    // The pick is read from the recorded search and not written down, so the test does not depend
    // on which of the three tied nodes the program's order takes.
    const TEstado escolhido = exercicio->Partida().Busca(0).Busca.Escolhas[1].Noh.Celula;
    for (const int32_t y : {6, 7, 8}) {
        // Under the program's order a learner cannot work out the tie-break by hand, so each node
        // of least F is accepted, not just the one the program took.
        const TCorrecao correcao = exercicio->Corrige(0, Noh(3, y, 1));
        EXPECT_TRUE(correcao.Certa) << y;
        const bool exata = escolhido == TEstado{3, y};
        // The remark that the program chose another node must appear exactly when the answer is
        // not the program's pick; the two sides of the comparison are both booleans for that
        // reason.
        EXPECT_EQ(correcao.Frase.find("o programa desempatou de outro modo e escolheu " + correcao.RespostaCerta) !=
                      std::string::npos,
                  !exata)
            << correcao.Frase;
        if (exata) {
            // For the pick itself the sentence instead tells that there was a tie and how large it
            // was.
            EXPECT_NE(correcao.Frase.find("3 nós empatavam nesse F, e a ordem do programa tomou este"),
                      std::string::npos);
        }
    }
    // Staying on (2, 7) is open at t = 1 as well, but it is not among the three nodes of least F,
    // so the leniency above does not reach it.
    EXPECT_FALSE(exercicio->Corrige(0, Noh(2, 7, 1)).Certa);
}

// The reason as marks: the open nodes of least F, the pick, the answer, the path.
TEST(Correcao, ProximaEscolhaMarcaOCampo) {
    const auto exercicio =
        Prepara(kCampoAberto, Variante("manhattan", TipoDesempate::Livro), {TQuestao::ProximaEscolha(0, 1)});
    // A wrong answer is used on purpose, so that its mark falls on a cell of its own, away from
    // the pick.
    const TCorrecao correcao = exercicio->Corrige(0, Noh(1, 7, 1));
    // The vectors are compared in order: the nodes of least F, then the path from the start, the
    // pick, and the answer last. (3, 6) on layer 1 is listed three times, once for each role it
    // plays.
    const std::vector<TMarcaCampo> esperadas = {
        {TipoMarca::MenorF, {3, 6}, 1},   {TipoMarca::MenorF, {3, 7}, 1},  {TipoMarca::MenorF, {3, 8}, 1},
        {TipoMarca::Caminho, {2, 7}, 0},  {TipoMarca::Caminho, {3, 6}, 1}, {TipoMarca::Escolha, {3, 6}, 1},
        {TipoMarca::Resposta, {1, 7}, 1},
    };
    EXPECT_EQ(correcao.Vista.Marcas, esperadas);
    // The correction moves the view on to the pick that was asked for, and to that pick's time
    // layer.
    EXPECT_EQ(correcao.Vista.Escolha, 1);
    EXPECT_EQ(correcao.Vista.Tempo, 1);
    // The question itself hides the open list's front, which would show the pick.
    EXPECT_FALSE(exercicio->Questao(0).Vista.MostraFrente);
    // The question stops one pick earlier, at the start, because showing pick 1 would give the
    // answer away.
    EXPECT_EQ(exercicio->Questao(0).Vista.Escolha, 0);
}

TEST(Correcao, ValoresDeUmNo) {
    // The third pick of the worked search is (5, 6) at t = 3.
    const TQuestao f = TQuestao::Valor(0, 3, CampoDoNoh::F);
    // F, H and G are asked of one and the same node, so the three sentences must agree: G 3 + H 4
    // = F 7.
    const TQuestao h = TQuestao::Valor(0, 3, CampoDoNoh::H);
    const TQuestao g = TQuestao::Valor(0, 3, CampoDoNoh::G);
    // Seven is right for F and wrong for G, which shows that the verdict depends on the field
    // asked and not just on the node.
    const TRespostaValor sete{7};
    // The last row answers a value question with a node. An answer of the wrong kind is treated as
    // no answer, not as a wrong number.
    Confere(kCampoAberto, Variante("manhattan", TipoDesempate::Livro),
            {
                {f, sete, true,
                 "Certo: F = G + H = 3 + 4 = 7. H = |9 − 5| + |6 − 6| = 4: colunas mais linhas até a posição de "
                 "chute mais próxima, (9, 6)."},
                {f, TRespostaValor{8}, false,
                 "Errado: F = G + H = 3 + 4 = 7. H = |9 − 5| + |6 − 6| = 4: colunas mais linhas até a posição de "
                 "chute mais próxima, (9, 6). Você respondeu 8."},
                {h, TRespostaValor{4}, true,
                 "Certo: H = |9 − 5| + |6 − 6| = 4: colunas mais linhas até a posição de chute mais próxima, (9, 6)."},
                {g, TRespostaValor{3}, true, "Certo: G = 3: o nó está 3 passos depois do início."},
                {g, sete, false, "Errado: G = 3: o nó está 3 passos depois do início. Você respondeu 7."},
                {f, TRespostaNoh{}, false,
                 "Sem resposta: F = G + H = 3 + 4 = 7. H = |9 − 5| + |6 − 6| = 4: colunas mais linhas até a posição "
                 "de chute mais próxima, (9, 6)."},
            });
    // King moves take another path: the third pick is (5, 4), as far from (9, 7) as from
    // (9, 6), and the first kick position of the scene's list counts.
    Confere(kCampoAberto, Variante("chebyshev", TipoDesempate::Livro),
            {{h, TRespostaValor{4}, true,
              "Certo: H = max(|9 − 5|, |7 − 4|) = 4: passos de rei até a posição de chute mais próxima, (9, 7)."}});
    // With the zero heuristic there is no distance to explain, so the sentence must not name a
    // kick position.
    Confere(kCampoAberto, Variante("zero", TipoDesempate::Livro),
            {{h, TRespostaValor{0}, true, "Certo: H = 0: a heurística zero não estima nada."}});
}

// H in thousandths: the answer counts to the thousandth, with a comma or a point.
TEST(Correcao, ValorDeUmaExpressaoEmMilesimos) {
    // Pick 0 is the start node, so the value can be worked out from the scene alone, before the
    // search has moved.
    const auto exercicio = Prepara(kCampoAberto, Variante("max(adx, ady) / 3", TipoDesempate::Livro),
                                   {TQuestao::Valor(0, 0, CampoDoNoh::H)});
    // From (2, 7) the nearest kick position is 7 king moves away: H = 7 / 3.
    EXPECT_TRUE(exercicio->Corrige(0, TRespostaValor{*LeNumeroDigitado("2,333")}).Certa);
    // The exact value is 2.3333…, shown as 2,333. An answer of 2,33 is three thousandths short of
    // that, so it counts as wrong and not as a coarser rounding.
    EXPECT_FALSE(exercicio->Corrige(0, TRespostaValor{*LeNumeroDigitado("2,33")}).Certa);
    // The sentence quotes the expression as it was typed and gives the value with a decimal comma,
    // whatever form the answer came in.
    EXPECT_EQ(exercicio->Corrige(0, TRespostaValor{2.333}).Frase,
              "Certo: H = 2,333: o menor valor da expressão max(adx, ady) / 3, medida até (9, 6), é 2,333.");
}

TEST(Correcao, DestinoDeUmMovimento) {
    // Staying is refused by the arrival (the opponent reaches (5, 5) at time 1), the
    // step onto (6, 5) by the crossing; the diagonal (6, 6) is kept.
    const TQuestao ficar = TQuestao::Candidato(0, 0, 4);
    // The moves tested here are numbered column first, as 3 × (dx + 1) + (dy + 1): staying is 4,
    // (1, 0) is 7 and (1, 1) is 8.
    const TQuestao direita = TQuestao::Candidato(0, 0, 7);
    const TQuestao diagonal = TQuestao::Candidato(0, 0, 8);
    // The kept move's F comes from one step taken plus 13 columns left from (6, 6) to (19, 6),
    // next to the ball on (20, 7): 1 + 13 = 14.
    Confere(kAdversarioAoLado, {},
            {
                {ficar, TRespostaMovimento{DestinoDoMovimento::Chegada}, true,
                 "Certo: o movimento é recusado pela chegada: o adversário 1, em (6, 5) com velocidade (-1, 0), "
                 "estará em (5, 5) no tempo 1."},
                {direita, TRespostaMovimento{DestinoDoMovimento::Chegada}, false,
                 "Errado: o movimento é recusado pelo cruzamento: o adversário 1 passa de (6, 5) para (5, 5) entre "
                 "os tempos 0 e 1, enquanto o robô faria o caminho inverso."},
                {diagonal, TRespostaMovimento{DestinoDoMovimento::Mantido}, true,
                 "Certo: o movimento é mantido: nenhuma regra o recusa e o estado (6, 6), t = 1 não estava na busca, "
                 "então vira um nó aberto com F = 14."},
            });
    // Move 1 is (-1, 0), which takes the robot from (11, 7) straight onto the ball.
    Confere(kDepoisDaBola, {},
            {{TQuestao::Candidato(0, 0, 1), TRespostaMovimento{DestinoDoMovimento::Bola}, true,
              "Certo: o movimento é recusado pela regra da bola: (10, 7) é a célula da bola, e (11, 7) não é uma "
              "posição de chute."}});
    // Without time every cell is one state: back onto the start is a repeat, and the
    // opponent's cell is a wall.
    Confere(kCampoAberto, Variante("manhattan", TipoDesempate::Livro, TipoPlanejador::SemTempo),
            {{TQuestao::Candidato(0, 1, 2), TRespostaMovimento{DestinoDoMovimento::Repetido}, true,
              "Certo: o movimento é repetido: a célula (2, 7) já estava na busca."}});
    // The same step onto (6, 5) was refused by the crossing when time counted. Without time there
    // is no crossing to speak of, so the old reason is now the wrong answer.
    Confere(kAdversarioAoLado, Variante("manhattan", TipoDesempate::Programa, TipoPlanejador::SemTempo),
            {{direita, TRespostaMovimento{DestinoDoMovimento::Cruzamento}, false,
              "Errado: o movimento é recusado pela chegada: o adversário 1 está em (6, 5), e sem tempo o planejador "
              "toma a célula de cada adversário como parede."}});
}

TEST(Correcao, MovimentoMarcaOAdversario) {
    const auto exercicio = Prepara(kAdversarioAoLado, {}, {TQuestao::Candidato(0, 0, 7)});
    // The asked cell is marked on the layer the robot would arrive on, and the opponent on both
    // layers of its step. Seen together, (6, 5) to (5, 5) against the robot's (5, 5) to (6, 5),
    // they show the crossing.
    const std::vector<TMarcaCampo> esperadas = {
        {TipoMarca::Pergunta, {6, 5}, 1}, {TipoMarca::Adversario, {6, 5}, 0}, {TipoMarca::Adversario, {5, 5}, 1}};
    // An empty answer is enough, since these marks explain the move and not what the learner said;
    // no answer mark is expected.
    EXPECT_EQ(exercicio->Corrige(0, {}).Vista.Marcas, esperadas);
    // The candidates drawn on the field would show whether the move was kept, so the question
    // hides them.
    EXPECT_FALSE(exercicio->Questao(0).Vista.MostraCandidatos);
    // One option for each destination used in the tests above: kept, ball, arrival, crossing and
    // repeat.
    EXPECT_EQ(exercicio->Questao(0).Alternativas.size(), 5u);
}

// The right sentence is the inspector's own; the others are distinct and plausible.
TEST(Correcao, DesfechoDaBuscaEntreFrases) {
    for (const TExemplo& exemplo : {kExemplos[0], kExemplos[4]}) {
        const TOrigemDaPartida origem = OrigemDoExemplo(exemplo, {});
        // Searches 0 and 1 are both asked about, so the matches chosen here must last for at least
        // two searches.
        const auto exercicio = Prepara(origem.Cena, {}, {TQuestao::ComoTermina(0), TQuestao::ComoTermina(1)});
        for (int32_t i = 0; i < exercicio->NumQuestoes(); ++i) {
            const TQuestaoPreparada& questao = exercicio->Questao(i);
            // An assertion and not an expectation, because the lines below index into the options.
            ASSERT_GE(questao.Alternativas.size(), 3u);
            // The expected sentence is computed with the inspector's function, so rewording the
            // inspector does not break this test, while a divergence between the two does.
            const std::string certa = ExplicaBusca(exercicio->Partida().Busca(questao.Questao.Busca));
            EXPECT_EQ(questao.Alternativas[static_cast<size_t>(questao.AlternativaCerta)].Texto, certa);
            for (size_t a = 0; a < questao.Alternativas.size(); ++a) {
                // Starting b after a compares each pair once and never an option with itself. Two
                // equal texts would leave the learner with a choice that cannot be made by
                // reading.
                for (size_t b = a + 1; b < questao.Alternativas.size(); ++b)
                    EXPECT_NE(questao.Alternativas[a].Texto, questao.Alternativas[b].Texto);
                const TCorrecao correcao = exercicio->Corrige(i, TRespostaAlternativa{static_cast<int32_t>(a)});
                // The answer is an option's index, so exactly one value of a may be judged right.
                EXPECT_EQ(correcao.Certa, static_cast<int32_t>(a) == questao.AlternativaCerta);
                EXPECT_EQ(correcao.Frase,
                          correcao.Certa ? "Certo: " + certa : "Errado: a busca termina assim: " + certa);
            }
            // The inspector's explanation is the right option word for word and must stay off
            // while the question is open.
            EXPECT_FALSE(questao.Vista.MostraExplicacao);
        }
    }
}

TEST(Correcao, DesfechoDaPartida) {
    // A scene, the answer given about its match and the verdict. The answer is whether the robot
    // scores and, if so, in which cycle; the cycle is left at 0 when the answer is no goal.
    struct TCasoPartida {
        TExemplo Exemplo;
        // Plays the scene without the goalkeeper: the same file then goes from a save in cycle 6
        // to a goal in cycle 6.
        bool SemGoleiro;
        TRespostaPartida Resposta;
        bool Certa;
        std::string Frase;
    };
    // In the time-out row the cycle answered, 30, is the one the match ends in, yet it is wrong:
    // without a goal, no cycle makes the answer right.
    const TCasoPartida casos[] = {
        {kExemplos[0], false, {true, 6}, true, "Certo: o robô marca no ciclo 6."},
        {kExemplos[0], false, {true, 7}, false, "Errado: o robô marca no ciclo 6, não no ciclo 7."},
        {kExemplos[0], false, {false, 0}, false, "Errado: o robô marca no ciclo 6; você disse que não marcaria."},
        {kExemplos[1], false, {false, 0}, true, "Certo: o robô não marca: o goleiro defende no ciclo 6."},
        {kExemplos[1], true, {true, 6}, true, "Certo: o robô marca no ciclo 6."},
        {kExemplos[4],
         false,
         {true, 30},
         false,
         "Errado: o robô não marca: o tempo se esgota no ciclo 30. Você disse que marcaria no ciclo 30."},
        {kExemplos[5],
         false,
         {false, 0},
         true,
         "Certo: o robô não marca: a configuração é inválida: a bola não tem posição de chute."},
    };
    for (const TCasoPartida& caso : casos) {
        TExercicio exercicio;
        // Only the lines are taken, not the example's behaviour flags; the scenes in this table
        // have neither flag set.
        exercicio.Cena = LinhasDoExemplo(caso.Exemplo.Arquivo);
        // The box is only ever switched off here; the other rows keep the default options, under
        // which the goalkeeper plays.
        if (caso.SemGoleiro) exercicio.Opcoes.Caixas[Caixa::CBGoleiro] = false;
        exercicio.Questoes = {TQuestao::Partida()};
        auto preparado = TExercicioPreparado::Prepara(exercicio);
        // The reference points into the object that preparado owns, so preparado has to outlive
        // it, as it does until the end of the iteration.
        const auto& pronto = *std::get<std::shared_ptr<const TExercicioPreparado>>(preparado);
        const TCorrecao correcao = pronto.Corrige(0, caso.Resposta);
        EXPECT_EQ(correcao.Certa, caso.Certa) << caso.Exemplo.Arquivo;
        EXPECT_EQ(correcao.Frase, caso.Frase);
    }
}

}  // namespace
}  // namespace tardomil
