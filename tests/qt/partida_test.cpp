// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches started with "Iniciar Simulação", with a user who answers the
// messages and clicks other controls while the match runs.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "janela_teste.h"

using namespace tardomil;

namespace {

// The robot two cells from the ball, which flies into the goal in one step.
const QString GolNumPasso = "0\n16 7\n18 7\n0 0\n20 5 5";
// The robot far from the ball: many cycles before any kick.
const QString Longe = "0\n3 7\n10 7\n0 0\n20 5 5";

class PartidaNaJanela : public JanelaPrincipal {
protected:
    PartidaNaJanela() { Acelera(); }

    // What the user does at the first moment the running match lets the window
    // handle events (the first frame of the first step).
    void DuranteAPartida(const char* botao) {
        QTimer::singleShot(0, &janela, [this, botao] {
            EXPECT_TRUE(janela.PartidaEmCurso());
            Ctrl<QPushButton>(botao).click();
        });
    }

    void Inicia() { Clica("BStart"); }
};

TEST_F(PartidaNaJanela, GolComAMensagemRespondidaPeloUsuario) {
    Prepara(GolNumPasso);
    Inicia();
    ASSERT_EQ(usuario.Textos(), std::vector<QString>{"GOOOOOOOOOOOLLLLLLLLLLL!"});
    EXPECT_EQ(usuario.Mensagens[0].titulo, "Tardomil Usando A*");
    EXPECT_FALSE(janela.PartidaEmCurso());
}

TEST_F(PartidaNaJanela, GoleiroDefende) {
    Prepara("0\n16 7\n18 7\n20 7\n20 5 5");
    Ctrl<QScrollBar>("ScrollBola").setValue(1);
    Inicia();
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Goleiro Defendeu"});
}

TEST_F(PartidaNaJanela, TempoEsgotado) {
    Prepara(Longe, "1");
    Inicia();
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Fim de Jogo (Tempo Esgotado)"});
    EXPECT_EQ(janela.Campo().Cor(4, 7), clBlue) << "um passo do robô";
}

TEST_F(PartidaNaJanela, ConfiguracaoInvalidaSemPontoFinal) {
    Prepara("0\n3 7\n10 7\n0 0\n20 5 0");
    Inicia();
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Configuração Inválida"});
}

TEST_F(PartidaNaJanela, TextoVazioNaoFazNada) {
    Prepara("");
    janela.PintaCelula(2, 2, clLime);
    Inicia();
    EXPECT_TRUE(usuario.Mensagens.empty());
    EXPECT_EQ(janela.Campo().Cor(2, 2), clLime);
}

TEST_F(PartidaNaJanela, TimeoutQueNaoConverteTerminaComCaixaDeErro) {
    Prepara(Longe, "trinta");
    Inicia();
    ASSERT_EQ(usuario.Textos(), std::vector<QString>{"'trinta' is not a valid integer value."});
    EXPECT_EQ(usuario.Mensagens[0].icone, QMessageBox::Critical);
}

TEST_F(PartidaNaJanela, FimDeJogoParaAPartidaSemMensagem) {
    Prepara(Longe);
    DuranteAPartida("BtnFim");
    Inicia();
    EXPECT_TRUE(usuario.Mensagens.empty());
    EXPECT_TRUE(janela.FimDeJogo);
    EXPECT_FALSE(janela.PartidaEmCurso());
}

TEST_F(PartidaNaJanela, FimDeJogoAntesNaoImpedeAProximaPartida) {
    Ctrl<QPushButton>("BtnFim").click();
    Prepara(Longe, "1");
    Inicia();
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Fim de Jogo (Tempo Esgotado)"});
}

TEST_F(PartidaNaJanela, IniciarDuranteAPartidaEIgnorado) {
    Prepara(Longe, "1");
    DuranteAPartida("BStart");
    Inicia();
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Fim de Jogo (Tempo Esgotado)"}) << "uma só partida";
}

TEST_F(PartidaNaJanela, SobreDuranteAPartidaAbreEAPartidaContinua) {
    Prepara(Longe, "1");
    DuranteAPartida("BtnSobre");
    Inicia();
    EXPECT_EQ(usuario.SobreVisto, 1);
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Fim de Jogo (Tempo Esgotado)"});
}

TEST_F(PartidaNaJanela, AtualizarCampoDuranteAPartidaRodaENaoMudaAPartida) {
    Prepara(Longe, "2");
    QTimer::singleShot(0, &janela, [this] {
        Ctrl<QPlainTextEdit>("Memo1").setPlainText("0\n3 7\n10 7\n0 0\n20 5 0");
        Ctrl<QPushButton>("BtnSalvar").click();
    });
    Inicia();
    EXPECT_EQ(usuario.Textos(), (std::vector<QString>{"Configuração Inválida.", "Fim de Jogo (Tempo Esgotado)"}));
}

TEST_F(PartidaNaJanela, RastroMarcadoDuranteAPartidaValeDoProximoQuadroEmDiante) {
    Prepara(Longe, "1");
    QTimer::singleShot(0, &janela, [this] { Ctrl<QCheckBox>("CBRastroRobo").setChecked(true); });
    Inicia();
    EXPECT_EQ(janela.Campo().Cor(3, 7), clAqua);
}

TEST_F(PartidaNaJanela, FecharAJanelaDuranteAPartidaAEncerraEFechaNaHora) {
    Prepara(Longe);
    bool fechou = false;
    QTimer::singleShot(0, &janela, [this, &fechou] {
        ASSERT_TRUE(janela.PartidaEmCurso());
        fechou = janela.close();
        EXPECT_FALSE(janela.PartidaEmCurso()) << "a partida acabou com o fechamento";
        EXPECT_FALSE(janela.Condutor().Ocupado()) << "nada ficou rodando";
    });
    Ctrl<QPushButton>("BStart").click();
    // The program's event loop ends once its only window is closed; should the
    // window stay open, the loop is ended here with a failure code.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(fechou);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(usuario.Mensagens.empty());
    const int azuis = ContaCor(clBlue);
    QTest::qWait(500);
    EXPECT_EQ(ContaCor(clBlue), azuis) << "nenhum quadro depois do fechamento";
    EXPECT_EQ(ContaCor(clBlue), 1);
}

TEST_F(PartidaNaJanela, FecharForaDaPartidaFechaNaHora) {
    EXPECT_TRUE(janela.close());
    EXPECT_FALSE(janela.isVisible());
}

}  // namespace
