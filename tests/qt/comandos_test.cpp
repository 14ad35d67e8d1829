// SPDX-License-Identifier: GPL-3.0-or-later
// "Atualizar Campo", "Fim de Jogo" and "About This" outside a match.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "janela_teste.h"
#include "ui/qt/form2.h"

using namespace tardomil;

namespace {

// Each test fills Memo1 if it needs a scene, clicks a button and then reads the field, the flags
// and the messages that usuario recorded.
class Comandos : public JanelaPrincipal {
protected:
    void Escreve(const QString& texto) { Ctrl<QPlainTextEdit>("Memo1").setPlainText(texto); }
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
    // The purple cell is a marker: a redraw of the field would wipe it out.
    janela.PintaCelula(6, 6, clPurple);
    Clica("BtnSalvar");
    EXPECT_EQ(janela.Campo().Cor(6, 6), clPurple);
    EXPECT_TRUE(usuario.Mensagens.empty());
}

TEST_F(Comandos, AtualizarCampoSemPosicaoDeChuteAvisaComPonto) {
    // A goal of height 0 leaves no shot position, though every number in the text is a valid
    // integer.
    Escreve("0\n3 7\n10 7\n0 0\n20 5 0");
    Clica("BtnSalvar");
    ASSERT_EQ(usuario.Textos(), std::vector<QString>{"Configuração Inválida."});
    EXPECT_EQ(usuario.Mensagens[0].icone, QMessageBox::NoIcon);
    // The scene is painted before the shot positions are checked, so the warning does not undo it.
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
    usuario.AoVerJanelaModal = [&](QWidget& janelaModal) { modal = &janelaModal == &janela.Form2(); };
    Clica("BtnSobre");
    // The second click shows that closing the window leaves it ready to be opened again.
    Clica("BtnSobre");
    EXPECT_EQ(usuario.SobreVisto, 2);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(janela.Form2().isVisible());
}

TEST_F(Comandos, SobreEASempreAMesmaJanelaPresaAJanelaPrincipal) {
    TForm2& sobre = janela.Form2();
    // This must be checked before winId() below, which would itself create the native window and
    // hide a missing one.
    EXPECT_TRUE(sobre.testAttribute(Qt::WA_WState_Created)) << "criada escondida na partida do programa";
    EXPECT_FALSE(sobre.isVisible());
    const WId nativa = sobre.winId();
    std::vector<WId> vistas;
    std::vector<QWindow*> donos;
    usuario.AoVerJanelaModal = [&](QWidget& modal) {
        vistas.push_back(modal.winId());
        // The transient parent is what ties the box to its owner in the window system, so it is
        // read while the box is up.
        donos.push_back(modal.windowHandle()->transientParent());
    };
    Clica("BtnSobre");
    Clica("BtnSobre");
    // Equal ids mean that hiding and reopening never recreated the native window.
    EXPECT_EQ(vistas, (std::vector<WId>{nativa, nativa}));
    EXPECT_EQ(donos, (std::vector<QWindow*>{janela.windowHandle(), janela.windowHandle()}));
}

}  // namespace
