// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "exercicios/campo_da_questao.h"
#include "exercicios/sessao_exercicio.h"
#include "exercicios/vista_no_inspetor.h"

namespace tardomil {
namespace {

// The worked example's first search: a next pick, a value and a move.
TSessaoExercicio Sessao() {
    // The robot starts on (2, 7), the ball is on (10, 7), and no opponent is listed, so the search
    // stays small and is the same on each run.
    TExercicio exercicio;
    exercicio.Cena = {"0", "2 7", "10 7", "0 0", "20 5 5"};
    // The tie-break is fixed because the questions below name picks by index; another order among
    // equal F could put a different node behind the same index.
    exercicio.Opcoes.Variante.Desempate = TipoDesempate::Livro;
    // The test of what is hidden walks its own table in step with this list, so a change of order
    // or length here has to be made there too.
    exercicio.Questoes = {TQuestao::ProximaEscolha(0, 2), TQuestao::Valor(0, 3, CampoDoNoh::F),
                          TQuestao::Candidato(0, 2, 4)};
    return std::get<TSessaoExercicio>(TSessaoExercicio::Abre(exercicio));
}

// Two tallies over the grid, cells with a node and cells with a candidate; comparing the tally
// with and without the question shows what the question hides.
struct TContagem {
    int Nos = 0;
    int Candidatos = 0;
};

// What the field shows over every cell of the grid, as the question lets it.
TContagem Conta(const TModeloInspetor& modelo, const TVistaDaQuestao* vista) {
    TContagem contagem;
    const int32_t m = modelo.Margem();
    // The margin is walked on both sides, from -m up to Colunas + m exclusive, so something drawn
    // outside the field proper is counted as well.
    for (int32_t x = -m; x < TJanela::Colunas + m; ++x)
        for (int32_t y = -m; y < TJanela::Linhas + m; ++y) {
            // A null vista means the inspector's own view, unfiltered; otherwise the same cell
            // goes through the question's filter first.
            const TVistaCelula celula = vista ? CelulaNaQuestao(modelo.Vista(x, y), *vista) : modelo.Vista(x, y);
            contagem.Nos += celula.Noh != EstadoDoNoh::Nenhum ? 1 : 0;
            contagem.Candidatos += celula.Candidato ? 1 : 0;
        }
    return contagem;
}

TEST(CampoDaQuestao, EscondeOQueAQuestaoPergunta) {
    TSessaoExercicio sessao = Sessao();
    TModeloInspetor modelo(sessao.Registro());
    struct TCaso {
        bool nos, candidatos, descreve;
    };
    // Next pick, value, move.
    const TCaso casos[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    // The session moves on at the foot of the loop, so row i of the table is checked against
    // question i.
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(sessao.Atual());
        const TVistaDaQuestao& vista = sessao.Questao().Vista;
        AplicaVista(modelo, vista);
        const TContagem todos = Conta(modelo, nullptr);
        // Without these two guards a view with nothing in it would satisfy the comparisons below
        // even if the question hid nothing.
        ASSERT_GT(todos.Nos, 0);
        ASSERT_GT(todos.Candidatos, 0);
        const TContagem vistos = Conta(modelo, &vista);
        // A question either leaves the count untouched or brings it to zero; hiding only some of
        // the nodes fails in both cases.
        EXPECT_EQ(vistos.Nos, caso.nos ? todos.Nos : 0);
        EXPECT_EQ(vistos.Candidatos, caso.candidatos ? todos.Candidatos : 0);
        EXPECT_EQ(DescreveCelulasNaQuestao(vista), caso.descreve);
        sessao.Proxima();
    }
}

TEST(CampoDaQuestao, ACelulaEscolhidaParaUmaQuestaoNaoPassaAProxima) {
    TSessaoExercicio sessao = Sessao();
    TModeloInspetor modelo(sessao.Registro());
    AplicaVista(modelo, sessao.Questao().Vista);
    modelo.ApontaCelula(3, 6);
    // Checks that the pointing took effect, so that the empty value at the end means the cell was
    // dropped and not that it was never set.
    ASSERT_EQ(modelo.CelulaApontada(), (TEstado{3, 6}));
    sessao.Proxima();
    AplicaVista(modelo, sessao.Questao().Vista);
    EXPECT_EQ(modelo.CelulaApontada(), std::nullopt);
}

TEST(CampoDaQuestao, MarcasDeUmaCamadaEDeTodas) {
    TVistaDaQuestao vista;
    // The third member of a mark is its layer, and -1 puts it on all of them: the route appears in
    // the three results below, while the pick shows on layer 3 only and the answer on layer 4
    // only.
    vista.Marcas = {{TipoMarca::Rota, {1, 1}, -1}, {TipoMarca::Escolha, {2, 2}, 3}, {TipoMarca::Resposta, {3, 3}, 4}};
    EXPECT_EQ(MarcasNaCamada(vista, 3), std::vector<TMarcaCampo>({vista.Marcas[0], vista.Marcas[1]}));
    EXPECT_EQ(MarcasNaCamada(vista, 4), std::vector<TMarcaCampo>({vista.Marcas[0], vista.Marcas[2]}));
    EXPECT_EQ(MarcasNaCamada(vista, 0), std::vector<TMarcaCampo>({vista.Marcas[0]}));
}

TEST(CampoDaQuestao, CadaMarcaComSuaCor) {
    const TipoMarca tipos[] = {TipoMarca::Pergunta, TipoMarca::Resposta,   TipoMarca::Escolha,
                               TipoMarca::MenorF,   TipoMarca::Adversario, TipoMarca::PosicaoChute,
                               TipoMarca::Caminho,  TipoMarca::Rota};
    // The list is written by hand, so a new kind of mark is compared only once it is added above.
    // Eight kinds give 28 pairs, each tried in both orders.
    for (const TipoMarca a : tipos)
        for (const TipoMarca b : tipos)
            if (a != b) {
                EXPECT_FALSE(CorDaMarca(a) == CorDaMarca(b)) << static_cast<int>(a) << " " << static_cast<int>(b);
            }
}

}  // namespace
}  // namespace tardomil
