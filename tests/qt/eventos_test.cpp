// SPDX-License-Identifier: GPL-3.0-or-later
// What the user does while the match pauses or a modal box is up: input given
// before a box opened still reaches its control, a click during a pause counts at
// once, closing the window ends whatever runs, and the window keeps its picture
// during the pauses.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "janela_teste.h"
#include "sistema_de_janelas.h"
#include "ui/qt/form2.h"

using namespace tardomil;

namespace {

// Counts the repaints of a widget.
class ContaPinturas : public QObject {
public:
    explicit ContaPinturas(QWidget& alvo) { alvo.installEventFilter(this); }
    int Vezes = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        Vezes += evento->type() == QEvent::Paint;
        return false;
    }
};

class Eventos : public JanelaPrincipal {
protected:
    Eventos() {
        Acelera();
        Prepara("0\n3 7\n10 7\n0 0\n20 5 5");
        QObject::connect(&janela.Condutor(), &TCondutor::PausaIniciada, [this](uint32_t) {
            if (DuranteAPausa) DuranteAPausa(++pausas);
        });
    }

    void Inicia(const char* timeout) {
        Ctrl<QLineEdit>("TimeOutEdit").setText(timeout);
        Clica("BStart");
    }

    // Runs at the start of each pause of the match, numbered from 1.
    std::function<void(int pausa)> DuranteAPausa;
    int pausas = 0;
};

const QString ProximoPasso = QString::fromUtf8("Próximo Passo!");

TEST_F(Eventos, CliqueDadoAntesDaCaixaAbrirChegaAoBotao) {
    CliqueNaFila(Ctrl("BtnFim"));
    Atende(Mensagem("Próximo Passo!"));
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{ProximoPasso});
    EXPECT_TRUE(janela.FimDeJogo);
}

TEST_F(Eventos, CaixaAbertaBloqueiaAJanelaPrincipal) {
    usuario.AoVerMensagem = [this](const TMensagemVista&) { Clique(Ctrl("BtnFim")); };
    Atende(Mensagem("Próximo Passo!"));
    EXPECT_FALSE(janela.FimDeJogo) << "o clique não chega a uma janela bloqueada";
}

TEST_F(Eventos, FimDeJogoClicadoNaPausaParaAPartida) {
    bool emPartida = false;
    ContaPinturas pinturas(janela.Campo());
    DuranteAPausa = [&](int pausa) {
        if (pausa != 1) return;
        pinturas.Vezes = 0;
        QTimer::singleShot(100, &janela, [&] {
            emPartida = janela.PartidaEmCurso();
            EXPECT_GT(pinturas.Vezes, 0) << "o primeiro quadro aparece durante a pausa";
            Clique(Ctrl("BtnFim"));
        });
    };
    Inicia("30");
    EXPECT_TRUE(emPartida);
    EXPECT_TRUE(usuario.Mensagens.empty());
    EXPECT_EQ(pausas, 2) << "o passo em curso termina";
    EXPECT_EQ(janela.Campo().Cor(4, 7), clBlue);
    EXPECT_EQ(janela.Campo().Cor(5, 7), clGreen) << "e nenhum outro começa";
}

TEST_F(Eventos, FimDeJogoNaFilaDuranteAPausaDoPassoAPassoParaAPartida) {
    Ctrl<QCheckBox>("CBPassoAPasso").setChecked(true);
    DuranteAPausa = [this](int pausa) {
        if (pausa == 1) CliqueNaFila(Ctrl("BtnFim"));
    };
    Inicia("3");
    EXPECT_EQ(usuario.Textos(), (std::vector<QString>{ProximoPasso, ProximoPasso})) << "parou no fim do primeiro passo";
    EXPECT_EQ(janela.Campo().Cor(4, 7), clBlue);
}

TEST_F(Eventos, CaixaDeOpcaoClicadaNaPausaValeNaProximaLeitura) {
    DuranteAPausa = [this](int pausa) {
        if (pausa == 1) CliqueNaFila(Ctrl("CBRastroRobo"));
    };
    Inicia("2");
    EXPECT_TRUE(Ctrl<QCheckBox>("CBRastroRobo").isChecked());
    // The next read is the first step's second frame, drawn after the pause.
    EXPECT_EQ(janela.Campo().Cor(3, 7), clAqua);
    EXPECT_EQ(janela.Campo().Cor(4, 7), clAqua);
}

// The window system keeps a window from closing while a box is up; when it closes
// all the same (the session ends), nothing is left running and no box stays up.
struct CaixaAberta {
    const char* nome;
    const char* botao;

    friend void PrintTo(const CaixaAberta& caso, std::ostream* saida) { *saida << caso.botao; }
};

class FecharComCaixaAberta : public Eventos, public testing::WithParamInterface<CaixaAberta> {};

TEST_P(FecharComCaixaAberta, EncerraTudoEFecha) {
    Ctrl<QCheckBox>("CBPassoAPasso").setChecked(true);
    Ctrl<QPlainTextEdit>("Memo1").setPlainText("0\n3 7\n10 7\n0 0\n20 5 0");  // invalid: a message box
    bool fechou = false;
    usuario.AoVerJanelaModal = [&](QWidget&) {
        if (!fechou) fechou = janela.close();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a caixa fecha com a janela";
    };
    Ctrl<QPushButton>(GetParam().botao).click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fechou; }, 5000));
    EXPECT_FALSE(janela.Condutor().Ocupado());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(janela.Form2().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Caixas, FecharComCaixaAberta,
                         testing::Values(CaixaAberta{"Sobre", "BtnSobre"}, CaixaAberta{"Abrir", "BtnAbrir"},
                                         CaixaAberta{"Salvar", "Button1"},
                                         CaixaAberta{"ConfiguracaoInvalida", "BtnSalvar"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(Eventos, FecharComOSobreAbertoNaPartidaEncerraAPartida) {
    QTimer::singleShot(0, &janela, [this] { Ctrl<QPushButton>("BtnSobre").click(); });
    bool fechou = false;
    usuario.AoVerJanelaModal = [&](QWidget& modal) {
        if (&modal == &janela.Form2() && !fechou) fechou = janela.close();
    };
    Inicia("3");
    EXPECT_TRUE(fechou);
    EXPECT_FALSE(janela.PartidaEmCurso());
    EXPECT_TRUE(usuario.Mensagens.empty()) << "a partida parou antes do tempo";
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Eventos, SobreAbertoNaPartidaAPartidaEsperaQueFeche) {
    QTimer::singleShot(0, &janela, [this] { Ctrl<QPushButton>("BtnSobre").click(); });
    int pausasComOSobre = -1;
    usuario.AoVerJanelaModal = [&](QWidget& modal) {
        if (&modal != &janela.Form2()) return;
        const int antes = pausas;
        QTest::qWait(600);
        pausasComOSobre = pausas - antes;
    };
    Inicia("1");
    EXPECT_EQ(pausasComOSobre, 0) << "nenhum quadro enquanto a janela Sobre está aberta";
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Fim de Jogo (Tempo Esgotado)"});
}

}  // namespace
