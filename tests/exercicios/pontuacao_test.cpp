// SPDX-License-Identifier: GPL-3.0-or-later
// Three ways of answering every next-pick question of the examples under the four
// planners compared: the record's own picks, the open node of largest F, and any open
// node of least F.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>

#include "exemplos.h"
#include "exercicios/abertos_antes.h"
#include "exercicios/sessao_exercicio.h"

namespace tardomil {
namespace {

// Questions asked of each match. An exercise is refused when its match has fewer picks than were
// asked for, so every valid example needs at least this many under every planner compared.
constexpr int32_t kQuestoes = 12;

using TEstrategia = std::function<TRespostaNoh(const TSessaoExercicio&, const std::vector<TNohAberto>&)>;

// Tally of one run of Joga. The first test also uses it for running totals, where it fills just
// the fields that its printed summary or its last check reads.
struct TPlacarDaEstrategia {
    int32_t Questoes = 0;
    int32_t Certas = 0;
    // Right answers told that the program broke the tie otherwise.
    int32_t ComDesempate = 0;
    // Questions whose open nodes all had the same F: there the largest F is the least.
    int32_t TodosEmpatados = 0;
};

// The current question holds two indices, a search of the match and a pick within that search.
// Both are looked up in the match the session itself holds, so the session must stand at a
// next-pick question.
std::vector<TNohAberto> Abertos(const TSessaoExercicio& sessao) {
    const TQuestao& q = sessao.Questao().Questao;
    const TPartidaDoExercicio& partida = sessao.Exercicio().Partida();
    return AbertosAntesDaEscolha(partida.Busca(q.Busca).Busca, q.Escolha, partida.MedidaDaBusca(q.Busca));
}

// The reference points into the session's own record, so it must not outlive the session.
const TNohRegistrado& Escolhido(const TSessaoExercicio& sessao) {
    const TQuestao& q = sessao.Questao().Questao;
    return sessao.Registro().Buscas()[static_cast<size_t>(q.Busca)].Busca.Escolhas[static_cast<size_t>(q.Escolha)].Noh;
}

// A node's G serves as the answer's time layer, narrowed to the 32 bits the answer holds.
TRespostaNoh Noh(const TEstado& celula, int64_t g) { return {celula, static_cast<int32_t>(g)}; }

// The session is taken by value: the caller's copy stays unanswered, and several strategies can
// play the same questions from the start. It must be a session that corrects each answer at once,
// because the correction is read right after the answer.
TPlacarDaEstrategia Joga(TSessaoExercicio sessao, const TEstrategia& estrategia) {
    TPlacarDaEstrategia placar;
    for (; !sessao.Terminada(); sessao.Proxima()) {
        const std::vector<TNohAberto> abertos = Abertos(sessao);
        // The nodes of least F are as many as the open nodes just when one F is shared by all:
        // with F 5, 5, 5 it is 3 of 3, with 5, 5, 6 it is 2 of 3.
        if (DeMenorF(abertos).size() == abertos.size()) ++placar.TodosEmpatados;
        // The answer must go in before the correction is asked for, which is null until then. The
        // instant 0 is arbitrary, as no time is checked here.
        EXPECT_EQ(sessao.Responde(estrategia(sessao, abertos), 0), "");
        const TCorrecao* correcao = sessao.Correcao(sessao.Atual());
        ++placar.Questoes;
        placar.Certas += correcao->Certa ? 1 : 0;
        // The tie-break is recognised by the wording of the sentence. If that wording changes,
        // this count falls to zero and the last check of the first test fails.
        if (correcao->Frase.find("o programa desempatou de outro modo") != std::string::npos) ++placar.ComDesempate;
    }
    // The session keeps its own score, which must agree with the sum of the corrections.
    EXPECT_EQ(sessao.Placar()->Certas, placar.Certas);
    return placar;
}

const TEstrategia kDoRegistro = [](const TSessaoExercicio& sessao, const std::vector<TNohAberto>&) {
    return Noh(Escolhido(sessao).Celula, Escolhido(sessao).G);
};

// The list must not be empty, since the result of max_element is dereferenced. Among equals it
// gives the first.
const TEstrategia kMaiorF = [](const TSessaoExercicio&, const std::vector<TNohAberto>& abertos) {
    const TNohAberto& maior =
        *std::max_element(abertos.begin(), abertos.end(),
                          [](const TNohAberto& a, const TNohAberto& b) { return a.FMilesimos < b.FMilesimos; });
    return Noh(maior.Celula, maior.G);
};

// An open node of least F other than the pick when there is one.
const TEstrategia kOutroDeMenorF = [](const TSessaoExercicio& sessao, const std::vector<TNohAberto>& abertos) {
    const TNohRegistrado& escolhido = Escolhido(sessao);
    // Cell and G are compared together, so the same cell at another G counts as another node.
    for (const TNohAberto& n : DeMenorF(abertos))
        if (!(n.Celula == escolhido.Celula && n.G == escolhido.G)) return Noh(n.Celula, n.G);
    // When the pick is the sole node of least F it is returned itself. Callers learn that there
    // was no other by comparing the answer with the pick.
    return Noh(escolhido.Celula, escolhido.G);
};

// The largest F is wrong wherever the open nodes do not all share one F.
TEST(PontuacaoDasProximasEscolhas, DoRegistroTudoMaiorFNadaMenorFTudoComODesempateDoPrograma) {
    TPlacarDaEstrategia doRegistro, maiorF, menorF;
    int32_t partidas = 0;
    for (const TVariantePlanejador& variante : kVariantesComparadas) {
        for (const TExemplo& exemplo : kExemplos) {
            SCOPED_TRACE(exemplo.Arquivo + " " + NomeDaVariante(variante));
            auto exercicio = ExercicioDeProximasEscolhas(OrigemDoExemplo(exemplo, variante), kQuestoes);
            // The invalid example has no picks to ask about, so it must be refused with this exact
            // message under each planner, and it stays out of the count of matches.
            if (exemplo.Arquivo == "configuracao_invalida.txt") {
                ASSERT_TRUE(std::holds_alternative<std::string>(exercicio));
                EXPECT_EQ(std::get<std::string>(exercicio),
                          "questoes[0]: pedidas 12 questões de proxima_escolha, mas a partida só tem 0");
                continue;
            }
            auto sessao = TSessaoExercicio::Abre(std::get<TExercicio>(std::move(exercicio)));
            ASSERT_TRUE(std::holds_alternative<TSessaoExercicio>(sessao));
            const TSessaoExercicio& aberta = std::get<TSessaoExercicio>(sessao);
            ASSERT_EQ(aberta.NumQuestoes(), kQuestoes);
            ++partidas;

            const TPlacarDaEstrategia a = Joga(aberta, kDoRegistro);
            const TPlacarDaEstrategia b = Joga(aberta, kMaiorF);
            const TPlacarDaEstrategia c = Joga(aberta, kOutroDeMenorF);
            EXPECT_EQ(a.Certas, kQuestoes);
            // Exact equality, not a bound: if 2 of the 12 questions have all open nodes tied, the
            // largest F must be right in those 2 and wrong in the other 10.
            EXPECT_EQ(b.Certas, b.TodosEmpatados);
            EXPECT_EQ(c.Certas, kQuestoes);
            EXPECT_EQ(a.ComDesempate, 0);
            for (TPlacarDaEstrategia* total : {&doRegistro, &maiorF, &menorF}) total->Questoes += kQuestoes;
            doRegistro.Certas += a.Certas;
            maiorF.Certas += b.Certas;
            maiorF.TodosEmpatados += b.TodosEmpatados;
            menorF.Certas += c.Certas;
            menorF.ComDesempate += c.ComDesempate;
        }
    }
    std::cout << partidas << " partidas (exemplos × planejadores), " << doRegistro.Questoes << " questões: do registro "
              << doRegistro.Certas << " certas; maior F " << maiorF.Certas << " certas (as " << maiorF.TodosEmpatados
              << " em que todos os nós abertos têm o mesmo F); outro nó de F mínimo " << menorF.Certas << " certas, "
              << menorF.ComDesempate << " delas com o desempate do programa\n";
    // Guards against an empty success: a strategy that fell back to the record's pick every time
    // would also get 12 of 12, but would never be told of another tie-break.
    EXPECT_GT(menorF.ComDesempate, 0);
}

// With the textbook's tie-break only the pick itself is right: another open node of
// least F is told which rule of the tie-break it lost by.
TEST(PontuacaoDasProximasEscolhas, ComODesempateDoLivroSoAEscolhaExataVale) {
    for (const TExemplo& exemplo : kExemplos) {
        if (exemplo.Arquivo == "configuracao_invalida.txt") continue;
        SCOPED_TRACE(exemplo.Arquivo);
        TVariantePlanejador livro;
        livro.Desempate = TipoDesempate::Livro;
        auto exercicio = ExercicioDeProximasEscolhas(OrigemDoExemplo(exemplo, livro), kQuestoes);
        TSessaoExercicio sessao = std::get<TSessaoExercicio>(TSessaoExercicio::Abre(std::get<TExercicio>(exercicio)));
        // Joga answers its own copy, so the loop below still finds every question of this session
        // open.
        EXPECT_EQ(Joga(sessao, kDoRegistro).Certas, kQuestoes);
        for (; !sessao.Terminada(); sessao.Proxima()) {
            const std::vector<TNohAberto> abertos = Abertos(sessao);
            const TRespostaNoh outro = kOutroDeMenorF(sessao, abertos);
            // False when the strategy fell back to the pick, and then the same answer must be
            // graded right.
            const bool haOutro = !(outro.Celula == Escolhido(sessao).Celula && outro.T == Escolhido(sessao).G);
            sessao.Responde(outro, 0);
            const TCorrecao& correcao = *sessao.Correcao(sessao.Atual());
            EXPECT_EQ(correcao.Certa, !haOutro);
            if (haOutro) {
                EXPECT_NE(correcao.Frase.find("o desempate do livro"), std::string::npos) << correcao.Frase;
            }
        }
    }
}

}  // namespace
}  // namespace tardomil
