// What the user does while the match pauses or a modal box is up: input given
// before a box opened still reaches its control, a request to close the window is
// kept until the match and the box have returned, and the window keeps its picture
// during the pauses.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "janela_teste.h"
#include "sistema_de_janelas.h"
#include "ui/qt/form2.h"

using namespace tardomil;

namespace {

// The main window, with a moment in each of the match's pauses where the user acts.
class JanelaComPausas : public TForm1 {
public:
    std::function<void(int pausa)> DuranteAPausa;

    void Sleep(uint32_t milissegundos) override {
        if (DuranteAPausa) DuranteAPausa(++pausas_);
        TForm1::Sleep(milissegundos);
    }

private:
    int pausas_ = 0;
};

class Eventos : public testing::Test {
protected:
    Eventos() {
        janela.show();
        Ctrl<QScrollBar>("ScrollBarVelocidade").setValue(40);
        Ctrl<QPlainTextEdit>("Memo1").setPlainText("0\n3 7\n10 7\n0 0\n20 5 5");
    }

    template <typename Tipo = QWidget>
    Tipo& Ctrl(const char* nome) {
        return Controle<Tipo>(janela, nome);
    }

    void Inicia(const char* timeout) {
        Ctrl<QLineEdit>("TimeOutEdit").setText(timeout);
        Ctrl<QPushButton>("BStart").click();
    }

    JanelaComPausas janela;
    TUsuario usuario;
};

const QString ProximoPasso = QString::fromUtf8("Próximo Passo!");

TEST_F(Eventos, CliqueDadoAntesDaCaixaAbrirChegaAoBotao) {
    CliqueNaFila(Ctrl("BtnFim"));
    janela.Mensagem("Próximo Passo!");
    EXPECT_TRUE(janela.FimDeJogo);
}

TEST_F(Eventos, FimDeJogoClicadoNaPausaDoPassoAPassoParaAPartida) {
    Ctrl<QCheckBox>("CBPassoAPasso").setChecked(true);
    janela.DuranteAPausa = [this](int pausa) {
        if (pausa == 1) CliqueNaFila(Ctrl("BtnFim"));
    };
    Inicia("3");
    EXPECT_EQ(usuario.Textos(), (std::vector<QString>{ProximoPasso, ProximoPasso})) << "parou no fim do primeiro passo";
    EXPECT_EQ(janela.Campo().Cor(4, 7), clBlue);
}

TEST_F(Eventos, CaixaDeOpcaoClicadaNaPausaValeNaProximaLeitura) {
    Ctrl<QCheckBox>("CBPassoAPasso").setChecked(true);
    janela.DuranteAPausa = [this](int pausa) {
        if (pausa == 1) CliqueNaFila(Ctrl("CBRastroRobo"));
    };
    Inicia("2");
    EXPECT_TRUE(Ctrl<QCheckBox>("CBRastroRobo").isChecked());
    // The click reaches the box when the window next handles events: before the
    // message after the first step's second frame, which was already drawn.
    EXPECT_EQ(janela.Campo().Cor(3, 7), clGreen);
    EXPECT_EQ(janela.Campo().Cor(4, 7), clAqua) << "o rastro do robô a partir do segundo passo";
}

TEST_F(Eventos, FecharDuranteProximoPassoParaAPartidaEFechaDepois) {
    Ctrl<QCheckBox>("CBPassoAPasso").setChecked(true);
    usuario.AoVerMensagem = [this](const TMensagemVista&) {
        if (usuario.Mensagens.size() == 1) PedidoDeFechamento(janela);
    };
    Inicia("3");
    EXPECT_EQ(usuario.Textos(), (std::vector<QString>{ProximoPasso, ProximoPasso}));
    EXPECT_TRUE(janela.FimDeJogo);
    EXPECT_FALSE(janela.PartidaEmCurso());
    EXPECT_FALSE(janela.isVisible()) << "fechada depois que a partida parou";
}

TEST_F(Eventos, FecharComOSobreAbertoNaPartidaFechaQuandoElaPara) {
    QTimer::singleShot(0, &janela, [this] { Ctrl<QPushButton>("BtnSobre").click(); });
    usuario.AoVerJanelaModal = [this](QWidget& modal) {
        if (&modal == &janela.Form2()) PedidoDeFechamento(janela);
    };
    Inicia("3");
    EXPECT_EQ(usuario.SobreVisto, 1);
    EXPECT_TRUE(usuario.Mensagens.empty()) << "a partida parou antes do tempo";
    EXPECT_FALSE(janela.isVisible());
}

struct CaixaForaDaPartida {
    const char* nome;
    const char* botao;

    friend void PrintTo(const CaixaForaDaPartida& caso, std::ostream* saida) { *saida << caso.botao; }
};

class FecharComCaixaAberta : public Eventos, public testing::WithParamInterface<CaixaForaDaPartida> {};

TEST_P(FecharComCaixaAberta, FechaQuandoACaixaVolta) {
    Ctrl<QPlainTextEdit>("Memo1").setPlainText("0\n3 7\n10 7\n0 0\n20 5 0");  // invalid: a message box
    bool pedido = false;
    usuario.AoVerJanelaModal = [&](QWidget&) {
        if (pedido) return;
        pedido = true;
        PedidoDeFechamento(janela);
        EXPECT_TRUE(janela.isVisible()) << "a caixa ainda está aberta";
    };
    Ctrl<QPushButton>(GetParam().botao).click();
    EXPECT_TRUE(pedido);
    EXPECT_FALSE(janela.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Caixas, FecharComCaixaAberta,
                         testing::Values(CaixaForaDaPartida{"Sobre", "BtnSobre"},
                                         CaixaForaDaPartida{"Abrir", "BtnAbrir"},
                                         CaixaForaDaPartida{"Salvar", "Button1"},
                                         CaixaForaDaPartida{"ConfiguracaoInvalida", "BtnSalvar"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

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

TEST_F(Eventos, PausaRepintaMasCliquesEsperam) {
    QCoreApplication::processEvents();
    ContaPinturas pinturas(janela.Campo());
    janela.PintaCelula(5, 5, clRed);
    CliqueNaFila(Ctrl("BtnFim"));
    janela.Sleep(60);
    EXPECT_GT(pinturas.Vezes, 0) << "a célula pintada aparece durante a pausa";
    EXPECT_FALSE(janela.FimDeJogo) << "o clique espera o processamento de eventos da partida";
    janela.ProcessaEventos();
    EXPECT_TRUE(janela.FimDeJogo) << "e não se perde";
}

}  // namespace
