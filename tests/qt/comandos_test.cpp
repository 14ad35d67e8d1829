// "Atualizar Campo", "Fim de Jogo" and "About This" outside a match.
#include <QPlainTextEdit>
#include <QPushButton>

#include "janela_teste.h"
#include "ui/qt/form2.h"

using namespace tardomil;

namespace {

class Comandos : public JanelaPrincipal {
protected:
    void Escreve(const QString& texto) { Ctrl<QPlainTextEdit>("Memo1").setPlainText(texto); }
    void Clica(const char* botao) { Ctrl<QPushButton>(botao).click(); }
};

TEST_F(Comandos, AtualizarCampoDesenhaACena) {
    Escreve("1\n3 7\n10 7\n22 7\n20 5 5\n15 3 0 1");
    Clica("BtnSalvar");
    EXPECT_EQ(janela.Campo().Cor(3, 7), clBlue);
    EXPECT_EQ(janela.Campo().Cor(10, 7), clWhite);
    EXPECT_EQ(janela.Campo().Cor(22, 7), clMaroon);
    EXPECT_EQ(janela.Campo().Cor(20, 9), clBlack);
    EXPECT_EQ(janela.Campo().Cor(15, 3), clRed);
    EXPECT_TRUE(janela.GoleiroAtivo);
    EXPECT_TRUE(usuario.Mensagens.empty());
}

TEST_F(Comandos, AtualizarCampoComTextoVazioNaoFazNada) {
    janela.PintaCelula(6, 6, clPurple);
    Clica("BtnSalvar");
    EXPECT_EQ(janela.Campo().Cor(6, 6), clPurple);
    EXPECT_TRUE(usuario.Mensagens.empty());
}

TEST_F(Comandos, AtualizarCampoSemPosicaoDeChuteAvisaComPonto) {
    Escreve("0\n3 7\n10 7\n0 0\n20 5 0");
    Clica("BtnSalvar");
    ASSERT_EQ(usuario.Textos(), std::vector<QString>{"Configuração Inválida."});
    EXPECT_EQ(usuario.Mensagens[0].icone, QMessageBox::NoIcon);
    EXPECT_EQ(janela.Campo().Cor(10, 7), clWhite) << "a cena lida continua pintada";
}

TEST_F(Comandos, AtualizarCampoComValorErradoMostraACaixaDeErro) {
    Escreve("2.5");
    Clica("BtnSalvar");
    ASSERT_EQ(usuario.Textos(), std::vector<QString>{"'2.5' is not a valid integer value."});
    EXPECT_EQ(usuario.Mensagens[0].icone, QMessageBox::Critical);
}

TEST_F(Comandos, FimDeJogoForaDaPartidaSoLigaABandeira) {
    janela.PintaCelula(6, 6, clPurple);
    Clica("BtnFim");
    EXPECT_TRUE(janela.FimDeJogo);
    EXPECT_EQ(janela.Campo().Cor(6, 6), clPurple);
    EXPECT_TRUE(usuario.Mensagens.empty());
}

TEST_F(Comandos, SobreAbreAJanelaModalQueFecharEsconde) {
    bool modal = false;
    QObject::connect(&janela.Form2(), &QDialog::finished, [&] { modal = janela.Form2().isModal(); });
    Clica("BtnSobre");
    Clica("BtnSobre");
    EXPECT_EQ(usuario.SobreVisto, 2);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(janela.Form2().isVisible());
}

}  // namespace
