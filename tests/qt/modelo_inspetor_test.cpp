// The inspector's model on the record of a real match, with no window: what it
// rebuilds of the search must agree with what the planner recorded.
#include "ui/qt/modelo_inspetor.h"

#include <gtest/gtest.h>

#include "memoria/janela_memoria.h"
#include "simulation/partida.h"

using namespace tardomil;

namespace {

class ModeloDoInspetor : public testing::Test {
protected:
    void Joga(const std::vector<std::string>& configuracao, const std::string& timeout, int32_t limite = 2000) {
        janela.Configuracao = configuracao;
        janela.Timeout = timeout;
        OpcoesPartida opcoes;
        opcoes.Registro = &registro;
        opcoes.LimiteBusca = limite;
        Conduz(janela, BStartClick(janela, opcoes));
        modelo.RegistroMudou();
    }

    TJanelaMemoria janela;
    TRegistroPartida registro;
    TModeloInspetor modelo{registro};
};

// The open nodes the model replays, over every layer, are the open list the planner
// had after each pick; the closed ones are the picks so far.
TEST_F(ModeloDoInspetor, NosAbertosEFechadosBatemComOTamanhoDaListaAberta) {
    Joga({"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"}, "1");
    modelo.EscolheBusca(0);
    ASSERT_GT(modelo.NumEscolhas(), 3);
    for (int32_t k = 0; k < modelo.NumEscolhas(); ++k) {
        modelo.EscolhePasso(k);
        const int32_t tamanho = registro.Buscas()[0].Busca.Escolhas[static_cast<size_t>(k)].TamanhoAbertos;
        int32_t abertos = 0;
        int32_t fechados = 0;
        for (int32_t t = 0; t <= modelo.TempoMaximo(); ++t) {
            modelo.EscolheTempo(t);
            abertos += modelo.NosNaCamada().Abertos;
            fechados += modelo.NosNaCamada().Fechados;
        }
        EXPECT_EQ(abertos, tamanho) << "escolha " << k;
        EXPECT_EQ(fechados, k + 1);
    }
}

TEST_F(ModeloDoInspetor, CalorContaAsEscolhasAteAAtual) {
    Joga({"0", "3 7", "10 7", "0 0", "20 5 5"}, "1");
    modelo.EscolheBusca(0);
    modelo.EscolhePasso(4);
    int32_t soma = 0;
    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y) soma += modelo.Vista(x, y).Calor;
    EXPECT_EQ(soma, 5);
    EXPECT_EQ(modelo.Vista(3, 7).Calor, 1);
}

TEST_F(ModeloDoInspetor, DescreveGHFDaCelulaNaCamada) {
    Joga({"0", "3 7", "10 7", "0 0", "20 5 5"}, "1");
    modelo.EscolheBusca(0);
    modelo.EscolhePasso(0);
    EXPECT_EQ(modelo.DescricaoDaCelula(3, 7), "(3, 7) em t = 0: nó fechado, G = 0, H = 6, F = 6");
    modelo.EscolheTempo(1);
    EXPECT_EQ(modelo.DescricaoDaCelula(4, 7), "(4, 7) em t = 1: nó aberto, G = 1, H = 5, F = 6");
    EXPECT_EQ(modelo.DescricaoDaCelula(9, 7), "(9, 7) em t = 1: sem nó, H = 0; posição de chute");
    EXPECT_EQ(modelo.DescricaoDaCelula(-1, 7), "");
}

TEST_F(ModeloDoInspetor, LinhaDaTabelaDizPorQueNaoHaRota) {
    // An opponent stands still on the only kick position.
    Joga({"1", "3 7", "10 7", "0 0", "20 7 1", "9 7 0 0"}, "2", 30);
    ASSERT_EQ(modelo.NumBuscas(), 2);
    const TLinhaDeCiclo linha = modelo.Linha(1);
    EXPECT_EQ(linha.Ciclo, "2");
    EXPECT_EQ(linha.Robo, "(3, 7)") << "without a route the robot waited";
    EXPECT_EQ(linha.Escolhas, 30);
    EXPECT_EQ(linha.Rota, "sem rota: limite de 30 escolhas");

    // Nine opponents standing around the robot: the open list runs empty at once.
    Joga({"9", "3 7", "10 7", "0 0", "20 5 5", "2 6 0 0", "2 7 0 0", "2 8 0 0", "3 6 0 0", "3 7 0 0", "3 8 0 0",
          "4 6 0 0", "4 7 0 0", "4 8 0 0"},
         "1");
    EXPECT_EQ(modelo.Linha(0).Rota, "sem rota: lista aberta vazia");
    EXPECT_EQ(modelo.Linha(0).Escolhas, 1);
}

}  // namespace
