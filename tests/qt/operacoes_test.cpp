// SPDX-License-Identifier: GPL-3.0-or-later
// The window operations the game logic uses: messages, error boxes, events,
// pauses, the clock and the option controls read at the moment of use.
#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTime>
#include <QTimer>

#include "janela_teste.h"

using namespace tardomil;

namespace {

// Puts the window through its operations one at a time and checks what the user saw or the caller
// got back. Boxes go through Atende, which runs one wait as a command and returns once the box is
// answered, leaving its title, text and buttons in usuario.Mensagens. The event and pause tests
// hand a coroutine to Executa themselves; it can return while the command still waits, so
// EsperaFicarLivre must come before the final results are read. The other tests ask the window
// directly.
TEST_F(JanelaPrincipal, MensagemModalComTituloDoProgramaEUmSoOK) {
    Atende(Mensagem("Próximo Passo!"));
    ASSERT_EQ(usuario.Mensagens.size(), 1u);
    const TMensagemVista& vista = usuario.Mensagens[0];
    EXPECT_EQ(vista.titulo, "Tardomil Usando A*");
    EXPECT_EQ(vista.texto, "Próximo Passo!");
    EXPECT_EQ(vista.botoes, QStringList{"OK"});
}

TEST_F(JanelaPrincipal, CaixaDeErroAcrescentaPontoFinal) {
    Atende(MostraErro("'x' is not a valid integer value"));
    Atende(MostraErro("List index out of bounds (3)"));
    ASSERT_EQ(usuario.Mensagens.size(), 2u);
    // The full stop depends on how the text ends: this one, ending in a letter, gets it; the next,
    // ending in ")", does not.
    EXPECT_EQ(usuario.Mensagens[0].texto, "'x' is not a valid integer value.");
    EXPECT_EQ(usuario.Mensagens[1].texto, "List index out of bounds (3)");
    EXPECT_EQ(usuario.Mensagens[0].icone, QMessageBox::Critical);
    EXPECT_EQ(usuario.Mensagens[0].titulo, "Tardomil Usando A*");
}

struct TextoLongo {
    const char* nome;
    std::string texto;
    bool abreviado;

    // GoogleTest prints a parameter through this overload; the short name keeps a text of 200,000
    // digits out of the test output.
    friend void PrintTo(const TextoLongo& caso, std::ostream* saida) { *saida << caso.nome; }
};

class CaixaComTextoLongo : public JanelaPrincipal, public testing::WithParamInterface<TextoLongo> {};

TEST_P(CaixaComTextoLongo, CabeNaTelaComOBotaoAoAlcance) {
    QRect caixa;
    QRect botao;
    // Runs while the box is open. Its place has to be noted here, since the box has been answered
    // by the time Atende returns.
    usuario.AoVerJanelaModal = [&](QWidget& modal) {
        caixa = modal.frameGeometry();
        auto* ok = modal.findChild<QAbstractButton*>();
        botao = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    };
    Atende(MostraErro(GetParam().texto));
    const QRect tela = janela.screen()->availableGeometry();
    EXPECT_LE(caixa.width(), tela.width());
    EXPECT_LE(caixa.height(), tela.height());
    // contains() is false for a null rectangle, so a box never seen fails here, although its zero
    // width and height pass the checks above.
    EXPECT_TRUE(tela.contains(botao)) << "o botão OK fica na tela";

    ASSERT_EQ(usuario.Mensagens.size(), 1u);
    const QString& visto = usuario.Mensagens[0].texto;
    const QString inteiro = QString::fromStdString(TextoDaCaixaDeErro(GetParam().texto));
    if (GetParam().abreviado) {
        // The "Numero" text has over 200,000 characters. Keeping both ends leaves the words after
        // the digits readable, which say what is wrong.
        EXPECT_LT(visto.size(), 2000);
        EXPECT_TRUE(visto.startsWith(inteiro.left(100)));
        EXPECT_TRUE(visto.endsWith(inteiro.right(100)));
        EXPECT_TRUE(visto.contains(QChar(0x2026))) << "reticências onde o texto foi cortado";
    } else {
        EXPECT_EQ(visto, inteiro);
    }
}

// The last argument names each case after nome, which must therefore be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Textos, CaixaComTextoLongo,
    testing::Values(TextoLongo{"Numero", "'" + std::string(200000, '7') + "' is not a valid integer value", true},
                    TextoLongo{"Caminho", "Cannot open file /" + std::string(300, 'c') + "/cena.txt", false},
                    TextoLongo{"Frase", "palavra " + std::string(100, 'p') + " outra", false}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(JanelaPrincipal, ProcessaEventosAtendeOQueEstaPendente) {
    bool atendido = false;
    QTimer::singleShot(0, &janela, [&] { atendido = true; });
    bool atendidoAoRetomar = false;
    // The variables are parameters, not captures: parameters are kept with the suspended
    // coroutine, while the lambda object is gone at the end of this statement.
    janela.Condutor().Executa([](const bool& pendente, bool& visto) -> TComando<void> {
        co_await ProcessaEventos();
        visto = pendente;
    }(atendido, atendidoAoRetomar));
    EXPECT_FALSE(atendidoAoRetomar);
    ASSERT_TRUE(EsperaFicarLivre(janela));
    EXPECT_TRUE(atendidoAoRetomar) << "o que estava pendente foi atendido antes de o comando seguir";
}

TEST_F(JanelaPrincipal, PausaDuraOPedidoComAJanelaAtendendoEventos) {
    bool retomado = false;
    bool atendidoNaPausa = false;
    // A timer queued as the pause starts fires during it only if events are handled. It notes
    // whether the command was still waiting, so firing too late leaves false.
    QObject::connect(&janela.Condutor(), &TCondutor::PausaIniciada, &janela,
                     [&](uint32_t) { QTimer::singleShot(0, &janela, [&] { atendidoNaPausa = !retomado; }); });
    QElapsedTimer relogio;
    relogio.start();
    janela.Condutor().Executa([](bool& fim) -> TComando<void> {
        co_await Sleep(60);
        fim = true;
    }(retomado));
    ASSERT_TRUE(EsperaFicarLivre(janela));
    EXPECT_TRUE(retomado);
    EXPECT_GE(relogio.elapsed(), 60);
    EXPECT_TRUE(atendidoNaPausa) << "a janela não dorme durante a pausa";
}

TEST_F(JanelaPrincipal, RelogioEAHoraDoDiaEmMilissegundos) {
    const int antes = QTime::currentTime().msecsSinceStartOfDay();
    // Taken between two readings of the system clock, so no tolerance is needed. A day's
    // 86,400,000 ms fit in an int.
    const auto relogio = static_cast<int>(janela.RelogioMs());
    const int depois = QTime::currentTime().msecsSinceStartOfDay();
    // Around midnight the day starts again between the two readings.
    if (depois >= antes) {
        EXPECT_GE(relogio, antes);
        EXPECT_LE(relogio, depois);
    }
}

TEST_F(JanelaPrincipal, OpcoesLidasNoMomentoDoUso) {
    EXPECT_FALSE(janela.Marcada(Caixa::CBRastroRobo));
    Ctrl<QCheckBox>("CBRastroRobo").setChecked(true);
    EXPECT_TRUE(janela.Marcada(Caixa::CBRastroRobo));
    Ctrl<QCheckBox>("CBGoleiro").setChecked(false);
    EXPECT_FALSE(janela.Marcada(Caixa::CBGoleiro));
    Ctrl<QScrollBar>("ScrollBarVelocidade").setValue(40);
    Ctrl<QScrollBar>("ScrollBola").setValue(3);
    Ctrl<QSpinBox>("SpinEdit1").setValue(20);
    EXPECT_EQ(janela.Posicao(Controle::ScrollBarVelocidade), 40);
    EXPECT_EQ(janela.Posicao(Controle::ScrollBola), 3);
    EXPECT_EQ(janela.Posicao(Controle::SpinEdit1), 20);
    Ctrl<QLineEdit>("TimeOutEdit").setText(" 7");
    // The blank stays: the window hands over the text as typed, neither trimmed nor converted.
    EXPECT_EQ(janela.TextoTimeout(), " 7");
}

TEST_F(JanelaPrincipal, CadaCaixaDeOpcaoLidaPeloSeuNome) {
    const std::pair<Caixa, const char*> caixas[] = {
        {Caixa::CBPlan, "CBPlan"},
        {Caixa::CBPassoAPasso, "CBPassoAPasso"},
        {Caixa::CBRastroRobo, "CBRastroRobo"},
        {Caixa::CBRastroAdversario, "CBRastroAdversario"},
        {Caixa::CBRastroBola, "CBRastroBola"},
        {Caixa::CBRastroGoleiro, "CBRastroGoleiro"},
        {Caixa::CBAdversario, "CBAdversario"},
        {Caixa::CBProtetor, "CBProtetor"},
        {Caixa::CBAtaque, "CBAtaque"},
        {Caixa::CBPoschute, "CBPoschute"},
        {Caixa::CBGoleiro, "CBGoleiro"},
    };
    for (auto [caixa, nome] : caixas) {
        auto& controle = Ctrl<QCheckBox>(nome);
        // Toggling reads each box in the opposite of its starting state: CBPoschute and CBGoleiro
        // unchecked, the others checked.
        controle.toggle();
        EXPECT_EQ(janela.Marcada(caixa), controle.isChecked()) << nome;
    }
}

TEST_F(JanelaPrincipal, AreaDoGoleiroSemNumeroLe1) {
    // Qt gives this name to the line edit inside a spin box. Setting its text from code bypasses
    // the validator that limits typing.
    auto& edicao = Controle<QLineEdit>(Ctrl("SpinEdit1"), "qt_spinbox_lineedit");
    for (const char* texto : {"", "abc", "-"}) {
        edicao.setText(QString::fromLatin1(texto));
        // The box starts at 4, so 1 is not a leftover of the initial value.
        EXPECT_EQ(janela.Posicao(Controle::SpinEdit1), 1) << '"' << texto << '"';
    }
    edicao.setText("12");
    EXPECT_EQ(janela.Posicao(Controle::SpinEdit1), 12);
}

TEST_F(JanelaPrincipal, LinhasDaConfiguracaoEmUtf8) {
    auto& memo = Ctrl<QPlainTextEdit>("Memo1");
    memo.setPlainText("2\n3 7\n\nç 1\n");
    // The empty line in the middle stays, but the final newline adds no fifth entry. An empty
    // memo, below, gives no lines at all, not one empty line.
    EXPECT_EQ(janela.LinhasConfiguracao(), (std::vector<std::string>{"2", "3 7", "", "ç 1"}));
    memo.clear();
    EXPECT_TRUE(janela.LinhasConfiguracao().empty());
}

}  // namespace
