// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's model on the record of a real match, with no window: what it
// rebuilds of the search must agree with what the planner recorded.
#include "inspecao/modelo_inspetor.h"

#include <gtest/gtest.h>

#include "inspecao/caminho.h"
#include "partida_registrada.h"
#include "simulation/comandos_edicao.h"

using namespace tardomil;

namespace {

// Plays a scene in memory, hands its record to the inspector's model and checks what the model
// says about a chosen search, pick and layer. Joga fills the record and then tells the model.
// Tests that need a selection narrow it in order, search first, then pick, then layer, because
// choosing a pick also moves the layer unless it is fixed. Expected values come from the record
// itself or from scenes small enough to work out by hand.
class ModeloDoInspetor : public testing::Test {
protected:
    void Joga(const std::vector<std::string>& configuracao, const std::string& timeout, int32_t limite = 2000) {
        // The record must be complete before the model hears of the change. A second call in the
        // same test replaces the match shown.
        JogaRegistrando(registro, configuracao, timeout, limite);
        modelo.RegistroMudou();
    }

    // Declared before the model, which is built from it: members are constructed in this order.
    TRegistroPartida registro;
    TModeloInspetor modelo{registro};
};

// The open nodes the model replays, over every layer, are the open list the planner
// had after each pick; the closed ones are the picks so far.
TEST_F(ModeloDoInspetor, NosAbertosEFechadosBatemComOTamanhoDaListaAberta) {
    Joga(Cenas::ExemploResolvido, "1");
    modelo.EscolheBusca(0);
    ASSERT_GT(modelo.NumEscolhas(), 3);
    for (int32_t k = 0; k < modelo.NumEscolhas(); ++k) {
        modelo.EscolhePasso(k);
        const int32_t tamanho = registro.Buscas()[0].Busca.Escolhas[static_cast<size_t>(k)].TamanhoAbertos;
        int32_t abertos = 0;
        int32_t fechados = 0;
        for (int32_t t = 0; t <= modelo.Reprodutor().TempoMaximo(); ++t) {
            modelo.EscolheTempo(t);
            abertos += modelo.NosNaCamada().Abertos;
            fechados += modelo.NosNaCamada().Fechados;
        }
        EXPECT_EQ(abertos, tamanho) << "escolha " << k;
        EXPECT_EQ(fechados, k + 1);
    }
}

TEST_F(ModeloDoInspetor, CalorContaAsEscolhasAteAAtual) {
    Joga(Cenas::CampoAberto, "1");
    modelo.EscolheBusca(0);
    modelo.EscolhePasso(4);
    int32_t soma = 0;
    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y) soma += modelo.Vista(x, y).Calor;
    // Picks 0 to 4 are five, each adding 1 to the cell it took, all of them inside the field.
    EXPECT_EQ(soma, 5);
    EXPECT_EQ(modelo.Vista(3, 7).Calor, 1);
}

// The mouse is told what stands on the cell and what the search made of it.
TEST_F(ModeloDoInspetor, DescreveACelulaNaCamada) {
    Joga(Cenas::CampoAberto, "1");
    modelo.EscolheBusca(0);
    modelo.EscolhePasso(0);
    // H counts the steps to the kick position: from (3, 7) to (9, 7) there are 6, so F = 0 + 6.
    // Staying put is also a move, hence the robot's own cell is a candidate at t = 1.
    EXPECT_EQ(modelo.DescricaoDaCelula(3, 7),
              "Célula (3, 7) em t = 0: robô, nó fechado, G = 0, H = 6, F = 6; candidato da escolha atual em t = 1: "
              "mantido.");
    modelo.EscolheTempo(1);
    EXPECT_EQ(modelo.DescricaoDaCelula(4, 7),
              "Célula (4, 7) em t = 1: nó aberto, G = 1, H = 5, F = 6; candidato da escolha atual em t = 1: mantido.");
    EXPECT_EQ(modelo.DescricaoDaCelula(9, 7), "Célula (9, 7) em t = 1: posição de chute, nenhum nó nesta camada.");
    EXPECT_EQ(modelo.DescricaoDaCelula(-1, 7), "") << "no margin: no pick left the field";
    // Pick 0 opened the 3 x 3 block around the robot, its own cell included, one step later.
    EXPECT_EQ(modelo.ResumoDaCamada(), "Camada t = 1: 0 nós fechados, 9 nós abertos.");
    modelo.EscolheTempo(0);
    EXPECT_EQ(modelo.ResumoDaCamada(), "Camada t = 0: 1 nó fechado, 0 nós abertos.");
}

// The described cell stays where it was pointed at while the picks change, and says
// what the new pick made of it; Shift and the arrows move it, the first press taking
// the current pick's cell; the plain arrows stay the player's.
TEST_F(ModeloDoInspetor, CelulaApontadaSegueAEscolha) {
    Joga(Cenas::CampoAberto, "1");
    modelo.EscolheBusca(0);
    modelo.EscolhePasso(0);
    EXPECT_FALSE(modelo.CelulaApontada());
    EXPECT_NE(modelo.DescricaoDaApontada().find("Shift e as setas"), std::string::npos);
    modelo.TomaMudancas();
    modelo.ApontaCelula(4, 7);
    EXPECT_TRUE(modelo.TomaMudancas().Marcas) << "the field outlines it";
    EXPECT_EQ(modelo.DescricaoDaApontada(),
              "Célula (4, 7) em t = 0: nenhum nó nesta camada; candidato da escolha atual em t = 1: mantido.");
    modelo.Executa(ComandoDoReprodutor::Proxima);
    EXPECT_EQ(modelo.DescricaoDaApontada(), modelo.DescricaoDaCelula(4, 7));
    EXPECT_NE(modelo.DescricaoDaApontada().find("em t = 1: nó fechado"), std::string::npos)
        << modelo.DescricaoDaApontada();
    modelo.ApontaCelula(-1, 7);
    EXPECT_EQ(modelo.CelulaApontada(), (TEstado{4, 7})) << "no margin: (-1, 7) is off the grid";

    EXPECT_TRUE(modelo.Tecla("ArrowUp", true));
    EXPECT_EQ(modelo.CelulaApontada(), (TEstado{4, 6}));
    EXPECT_EQ(modelo.Reprodutor().Escolha(), 1) << "Shift and an arrow leave the player alone";
    EXPECT_FALSE(modelo.Tecla("Home", true));
    EXPECT_TRUE(modelo.Tecla("ArrowLeft"));
    EXPECT_EQ(modelo.Reprodutor().Escolha(), 0);
    EXPECT_EQ(modelo.CelulaApontada(), (TEstado{4, 6}));
    for (int i = 0; i < 30; ++i) modelo.Tecla("ArrowLeft", true);
    EXPECT_EQ(modelo.CelulaApontada(), (TEstado{0, 6})) << "kept on the grid";

    TModeloInspetor outro{registro};
    outro.EscolheBusca(0);
    outro.EscolhePasso(2);
    outro.Tecla("ArrowDown", true);
    EXPECT_EQ(outro.CelulaApontada(), registro.Buscas()[0].Busca.Escolhas[2].Noh.Celula);
}

TEST_F(ModeloDoInspetor, CandidatosEAdversariosFicamEmTMaisUm) {
    // One opponent walks left along row 7 onto the robot's right-hand cell at t = 1.
    Joga({"1", "3 7", "10 7", "0 0", "20 5 5", "5 7 -1 0"}, "1");
    modelo.EscolheBusca(0);
    modelo.EscolhePasso(0);
    EXPECT_TRUE(modelo.Vista(4, 7).AdversarioDepois);
    EXPECT_TRUE(modelo.Vista(4, 7).Candidato);
    EXPECT_EQ(modelo.Vista(4, 7).Destino, DestinoCandidato::RecusaChegada);
    EXPECT_TRUE(modelo.Vista(5, 7).Adversario) << "the layer is still the pick's t = 0";
    EXPECT_FALSE(modelo.Vista(5, 7).AdversarioDepois);
    EXPECT_EQ(modelo.Candidatos().size(), 9u);
    // Walking the 3 x 3 block column by column, x from 2 to 4 and y from 6 to 8, puts (4, 7) at
    // index 7: two columns of three, then (4, 6).
    EXPECT_EQ(modelo.Candidatos()[7].Texto, "Adversário previsto nesta célula neste tempo");
}

TEST_F(ModeloDoInspetor, CaminhoAteAEscolhaERotaSoNoFim) {
    Joga(Cenas::ExemploResolvido, "1");
    modelo.EscolheBusca(0);
    const int32_t ultima = modelo.NumEscolhas() - 1;
    // EscolheBusca alone leaves the last pick selected.
    EXPECT_FALSE(modelo.Rota().empty()) << "at the last pick the route is shown";
    modelo.EscolhePasso(ultima - 1);
    EXPECT_TRUE(modelo.Rota().empty()) << "before it, the answer is not given away";
    const std::vector<TEstado> caminho = CaminhoAte(registro.Buscas()[0].Busca, ultima - 1);
    EXPECT_EQ(modelo.Caminho(), caminho);
    for (const TEstado& celula : caminho) EXPECT_TRUE(modelo.Vista(celula.X, celula.Y).Caminho);
    // The selected pick is still the one before the last, so only this flag can bring the route
    // back.
    modelo.MostraRotaFinal(true);
    EXPECT_FALSE(modelo.Rota().empty());
}

TEST_F(ModeloDoInspetor, NosForaDoCampoFicamNaMargemDaSuaCamada) {
    Joga(Cenas::ChuteBloqueado, "1");
    modelo.EscolheBusca(0);
    // The only kick position is blocked throughout, so the default limit ends this search. Its
    // last pick is the one selected here.
    ASSERT_EQ(modelo.NumEscolhas(), 2000);
    const TEstado ultima = registro.Buscas()[0].Busca.Escolhas.back().Noh.Celula;
    ASSERT_FALSE(TJanela::DentroDoCampo(ultima.X, ultima.Y));
    EXPECT_GE(modelo.Margem(), 1);
    ASSERT_TRUE(modelo.NaGrade(ultima.X, ultima.Y));
    EXPECT_TRUE(modelo.Vista(ultima.X, ultima.Y).EscolhaAtual);
    EXPECT_EQ(modelo.Vista(ultima.X, ultima.Y).Noh, EstadoDoNoh::Fechado);
    EXPECT_GE(modelo.NosNaCamada().ForaDoCampo, 1);
    EXPECT_NE(modelo.DescricaoDaCelula(ultima.X, ultima.Y).find("fora do campo"), std::string::npos);
}

TEST_F(ModeloDoInspetor, FixarCamadaMantemTAoMudarDeEscolha) {
    Joga(Cenas::ExemploResolvido, "1");
    modelo.EscolheBusca(0);
    modelo.EscolhePasso(0);
    modelo.EscolheTempo(3);
    modelo.FixaCamada(true);
    modelo.EscolhePasso(5);
    EXPECT_EQ(modelo.Reprodutor().Tempo(), 3);
    modelo.FixaCamada(false);
    modelo.EscolhePasso(0);
    EXPECT_EQ(modelo.Reprodutor().Tempo(), 0);
}

TEST_F(ModeloDoInspetor, SaltosParaRecusaCamadaEPai) {
    Joga(Cenas::ChuteBloqueado, "1");
    modelo.EscolheBusca(0);
    modelo.EscolhePasso(0);
    const auto& escolhas = registro.Buscas()[0].Busca.Escolhas;
    modelo.Executa(ComandoDoReprodutor::ProximaRecusa);
    const int32_t recusa = modelo.Reprodutor().Escolha();
    ASSERT_GT(recusa, 0);
    for (int32_t i = 1; i < recusa; ++i)
        for (const TCandidatoRegistrado& c : escolhas[static_cast<size_t>(i)].Candidatos)
            EXPECT_FALSE(EhRecusa(c.Destino));
    modelo.Executa(ComandoDoReprodutor::Pai);
    EXPECT_EQ(modelo.Reprodutor().Escolha(), escolhas[static_cast<size_t>(recusa)].Pai);
    modelo.EscolhePasso(0);
    modelo.Executa(ComandoDoReprodutor::ProximaCamada);
    const int32_t camada = modelo.Reprodutor().Escolha();
    ASSERT_GT(camada, 0);
    EXPECT_EQ(escolhas[static_cast<size_t>(camada)].Noh.G, 1);
    modelo.EscolhePasso(modelo.NumEscolhas() - 1);
    modelo.Executa(ComandoDoReprodutor::ProximaRecusa);
    EXPECT_EQ(modelo.Reprodutor().Escolha(), modelo.NumEscolhas() - 1) << "no refusal after the last pick";
}

TEST_F(ModeloDoInspetor, LinhaDaTabelaDizPorQueNaoHaRota) {
    Joga(Cenas::ChuteBloqueado, "2", 30);
    ASSERT_EQ(modelo.NumBuscas(), 2);
    const TLinhaDeCiclo linha = modelo.Linha(1);
    EXPECT_EQ(linha.Ciclo, "2");
    EXPECT_EQ(linha.Robo, "(3, 7)") << "without a route the robot waited";
    EXPECT_EQ(linha.Escolhas, 30);
    EXPECT_EQ(linha.Desfecho, "Sem rota: limite");
    EXPECT_EQ(linha.Explicacao,
              "Limite de 30 escolhas atingido: a única posição de chute (11, 7) tem um adversário em todos os tempos.");
    EXPECT_EQ(modelo.Explicacao(), linha.Explicacao);
    // A search from the end limited to position 0 can match only at the start, so this tests how
    // the text begins.
    EXPECT_EQ(modelo.DescricaoDaEscolha().rfind("Escolha 29 de 0 a 29 (t = ", 0), 0u)
        << "picks counted from 0, as in the trace";

    Joga(Cenas::RoboCercado, "1");
    EXPECT_EQ(modelo.Linha(0).Desfecho, "Sem rota: lista aberta vazia");
    EXPECT_EQ(modelo.Linha(0).Escolhas, 1);
    // Every cell the robot could take at t = 1 holds a standing opponent, so the single pick
    // refuses all nine candidates and opens nothing.
    EXPECT_EQ(modelo.Recusas().size(), 9u);
}

// The main window said "Configuração Inválida": the inspector says so too.
TEST_F(ModeloDoInspetor, CenaSemPosicaoDeChuteDizOQueAJanelaDisse) {
    Joga({"0", "0 0", "0 0", "0 0", "0 0 0"}, "1");
    EXPECT_EQ(modelo.NumBuscas(), 0);
    // With no search recorded there is no pick to describe, so the text comes from the window's
    // message.
    EXPECT_EQ(modelo.DescricaoDaEscolha().rfind("Configuração Inválida", 0), 0u) << modelo.DescricaoDaEscolha();
}

// A text the loader cannot read ended the match in an error box: the inspector repeats
// the box's text rather than show a scene, and the next run forgets it.
TEST_F(ModeloDoInspetor, TextoIlegivelRepeteOErroDaJanela) {
    Joga({"2", "3 7", "dez 7"}, "1");
    EXPECT_EQ(modelo.DescricaoDaEscolha(), "A janela principal mostrou o erro: 'dez' is not a valid integer value.");
    Joga(Cenas::CampoAberto, "1");
    EXPECT_EQ(modelo.DescricaoDaEscolha().find("erro"), std::string::npos) << modelo.DescricaoDaEscolha();
}

// A first line that is not the opponents' count alone stops the load there: the
// scene is all zero, the robot on the goal cell, and every search finds a route of no
// step. The inspector says why, over the scene and over each search.
struct PrimeiraLinha {
    std::vector<std::string> configuracao;
    std::string frase;
};

class LeituraDaPrimeiraLinha : public testing::TestWithParam<PrimeiraLinha> {};

TEST_P(LeituraDaPrimeiraLinha, DizQueNadaMaisFoiLido) {
    TRegistroPartida registro;
    TModeloInspetor modelo{registro};
    TJanelaMemoria janela;
    janela.Configuracao = GetParam().configuracao;
    Conduz(janela, AtualizarCampo(janela, &registro));
    modelo.RegistroMudou();
    EXPECT_EQ(modelo.Explicacao(), GetParam().frase);

    JogaRegistrando(registro, GetParam().configuracao, "2");
    modelo.RegistroMudou();
    ASSERT_EQ(modelo.NumBuscas(), 2);
    EXPECT_EQ(modelo.Explicacao(), "Rota de 0 passos em 1 escolha. " + GetParam().frase);
    EXPECT_EQ(modelo.Linha(0).Explicacao, modelo.Explicacao());
}

INSTANTIATE_TEST_SUITE_P(
    Cenas, LeituraDaPrimeiraLinha,
    testing::Values(PrimeiraLinha{{"23 x7", "3 7", "10 7", "0 0", "20 5 5"},
                                  "A primeira linha tem 2 valores, e ela deve ter só um, o número de adversários: nada "
                                  "mais foi lido, e o robô, a bola e o gol ficaram na célula (0, 0)."},
                    PrimeiraLinha{{"", "3 7", "10 7", "0 0", "20 5 5"},
                                  "A primeira linha está vazia, e ela deve ter só o número de adversários: nada mais "
                                  "foi lido, e o robô, a bola e o gol ficaram na célula (0, 0)."}));

TEST_F(ModeloDoInspetor, PrimeiraLinhaBemLidaNaoAcrescentaNada) {
    Joga(Cenas::CampoAberto, "1");
    EXPECT_EQ(modelo.Explicacao().find("primeira linha"), std::string::npos) << modelo.Explicacao();
    modelo.EscolheBusca(-1);
    EXPECT_EQ(modelo.Explicacao(), "Cena carregada, antes de qualquer busca.");
}

// A timeout that is no number ends the match in an error box after its first cycle:
// the inspector tells it at the end of that cycle's search, and only there.
TEST_F(ModeloDoInspetor, ErroNoMeioDaPartidaTerminaAUltimaBusca) {
    Joga(Cenas::ExemploResolvido, "abc");
    ASSERT_EQ(modelo.NumBuscas(), 1);
    const std::string fim =
        " Depois desta busca, a partida terminou na caixa de erro da janela principal: 'abc' is not a valid integer "
        "value.";
    EXPECT_EQ(modelo.Explicacao(), "Rota de 7 passos em 7 escolhas." + fim);
    EXPECT_EQ(modelo.Linha(0).Explicacao, modelo.Explicacao());
    Joga(Cenas::ExemploResolvido, "2");
    EXPECT_EQ(modelo.Explicacao().find("erro"), std::string::npos) << modelo.Explicacao();
}

}  // namespace
