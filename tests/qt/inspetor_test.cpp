// SPDX-License-Identifier: GPL-3.0-or-later
// "Inspetor da Busca" as a user reaches and drives it: F2 or the field's context
// menu, the table of cycles, the player's buttons; what it shows is read from its
// model.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "janela_teste.h"
#include "sistema_de_janelas.h"
#include "ui/qt/comum/ajustes.h"
#include "ui/qt/inspetor/campo_inspetor.h"
#include "ui/qt/inspetor/frase_fixa.h"
#include "ui/qt/inspetor/grafico_escolhas.h"
#include "ui/qt/inspetor/inspetor_busca.h"

using namespace tardomil;

namespace {

// The README's worked example, the robot far from the ball with no opponent, and an
// opponent standing on the only kick position (the search hits its bound).
const QString ExemploResolvido = "2\n3 7\n10 7\n0 0\n20 5 5\n15 3 0 1\n15 11 0 -1";
// Read in the order that the main window's Memo2 spells out: no opponents, robot at (3, 7), ball
// at (10, 7), goalkeeper at 0 0, and the goal as X 20, Y 5, size 5.
const QString Longe = "0\n3 7\n10 7\n0 0\n20 5 5";
// One opponent with a step of 0 0 stands still at (11, 7), the cell just left of the ball at (12,
// 7), so waiting does not free the way.
const QString ChuteBloqueado = "1\n3 7\n12 7\n0 0\n20 5 5\n11 7 0 0";

// Maps the widget's own corner into window coordinates, because geometry() is relative to the
// parent. Widgets nested at different depths can then be compared with each other and with the
// window's rect().
QRect LugarNaJanela(const QWidget& widget) { return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()}; }

// Fixture for tests with a live main window. Helpers find the inspector's parts by object name and
// go through Aberto(), so a closed inspector fails the test instead of being read through a null
// pointer.
class Inspetor : public JanelaPrincipal {
protected:
    Inspetor() { Acelera(); }

    // The user, back in the main window (a message box may have had the focus), presses F2.
    void TeclaF2() {
        // Activation is asynchronous, hence the wait before the key is sent. A failed ASSERT
        // leaves only this helper, not the calling test; the test then stops at its first
        // Aberto(), which throws.
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        QTest::keyClick(&janela, Qt::Key_F2);
    }

    // The timeout is passed as text, so a test can also enter something that is no number. Callers
    // read the results on the next line and therefore count on the click returning only once the
    // match is over.
    void Joga(const QString& configuracao, const QString& timeout = "30") {
        Prepara(configuracao, timeout);
        Clica("BStart");
    }

    // Throws because ASSERT_* needs a function returning void and this one returns a reference;
    // GoogleTest reports the exception as a failure of the running test. Both states count as
    // closed: never created (null) and created but hidden.
    TInspetorBusca& Aberto() {
        if (!janela.Inspetor() || !janela.Inspetor()->isVisible()) throw std::runtime_error("inspetor fechado");
        return *janela.Inspetor();
    }

    // Searches under the inspector, whereas the Ctrl used in these tests reaches the main window's
    // controls. The window is looked up again on each call, so nothing is cached across a close.
    template <typename Tipo = QWidget>
    Tipo& NoInspetor(const char* nome) {
        return Controle<Tipo>(Aberto(), nome);
    }

    // Counts the rows of the model behind the view, so rows scrolled out of sight count too.
    int Linhas(const char* tabela) { return NoInspetor<QTableView>(tabela).model()->rowCount(); }

    QString Frase(const char* nome) { return NoInspetor<TFraseFixa>(nome).Texto(); }

    // The labels under the chart's bars as the chart draws them now.
    QStringList RotulosDoGrafico() {
        auto& grafico = NoInspetor<TGraficoEscolhas>("GraficoEscolhas");
        // grab() paints the widget at once. Without it RotulosDesenhados() could still hold the
        // labels of an earlier paint, since an ordinary repaint waits for the event loop.
        grafico.grab();
        QStringList rotulos;
        for (const auto& rotulo : grafico.RotulosDesenhados()) rotulos << rotulo.Texto;
        return rotulos;
    }
};

TEST_F(Inspetor, F2AbreAJanelaSemModoESemMudarAPrincipal) {
    // The inspector is made on first use: the pointer is null until something opens it, so code
    // that reads janela.Inspetor() has to allow for that.
    EXPECT_EQ(janela.Inspetor(), nullptr);
    TeclaF2();
    TInspetorBusca& inspetor = Aberto();
    EXPECT_EQ(inspetor.windowTitle(), "Inspetor da Busca");
    EXPECT_FALSE(inspetor.isModal());
    EXPECT_EQ(janela.size(), QSize(756, 488));
    EXPECT_TRUE(janela.Campo().toolTip().contains("F2"));
    EXPECT_TRUE(janela.Campo().toolTip().contains("Inspecionar Busca…"));
}

TEST_F(Inspetor, MenuDeContextoDoCampoAbreAJanela) {
    // ASSERT, as the menu is dereferenced just below.
    QMenu* menu = AbreMenuDoCampo(janela);
    ASSERT_NE(menu, nullptr) << "the menu is up once the click has been handled";
    QStringList textos;
    for (const QAction* acao : menu->actions()) textos << acao->text();
    EXPECT_EQ(textos, QStringList({"Inspecionar Busca…", "Planejamento…", "Exercícios…", "", "Salvar imagem do campo…",
                                   "Salvar animação da partida…", "", "Idioma"}));
    // Chosen with the keyboard: newer Qt menus take no synthetic click that a real
    // pointer movement did not lead up to.
    QTest::keyClick(menu, Qt::Key_Down);
    // Down put the highlight on the first entry, "Inspecionar Busca…" in the list above, and
    // Return triggers it; a new entry placed in front of it would break this step.
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(Aberto().isVisible());
}

TEST_F(Inspetor, EscolherCicloEEscolhaMudaOQueOModeloMostra) {
    Joga(ExemploResolvido, "3");
    TeclaF2();
    TModeloInspetor& modelo = Aberto().Modelo();
    ASSERT_EQ(modelo.NumBuscas(), 3);
    EXPECT_EQ(Linhas("TabelaCiclos"), 3);
    // Indices start at 0, so the last of three searches is 2.
    EXPECT_EQ(modelo.BuscaEscolhida(), 2) << "the latest search, as the match left it";

    // Selecting a row in the view is what changes the model's chosen search; the test does not set
    // the model directly.
    NoInspetor<QTableView>("TabelaCiclos").selectRow(0);
    ASSERT_EQ(modelo.BuscaEscolhida(), 0);
    // The scene is the one that the first search started from, with the robot still on the
    // configured cell (3, 7), not where the match left it.
    EXPECT_EQ(modelo.Cena()->Robo, (TEstado{3, 7}));
    // Choosing a search puts the player on its last pick, so the finished search is seen first.
    EXPECT_EQ(modelo.Reprodutor().Escolha(), modelo.NumEscolhas() - 1);

    NoInspetor<QPushButton>("BtnPrimeira").click();
    EXPECT_EQ(modelo.Reprodutor().Escolha(), 0);
    EXPECT_EQ(modelo.Reprodutor().Tempo(), 0);
    EXPECT_TRUE(modelo.Vista(3, 7).EscolhaAtual);
    EXPECT_EQ(modelo.Candidatos().size(), 9u);
    EXPECT_EQ(modelo.FrenteDosAbertos().size(), 1u) << "only the start node before the first pick";

    NoInspetor<QPushButton>("BtnProxima").click();
    EXPECT_EQ(modelo.Reprodutor().Escolha(), 1);
    EXPECT_EQ(modelo.Reprodutor().Tempo(), 1) << "the layer follows the pick";
    EXPECT_FALSE(modelo.Vista(3, 7).EscolhaAtual);
    EXPECT_EQ(NoInspetor<QSlider>("SliderEscolha").value(), 1);
    // Picks are numbered from 0 in the sentence as well. The prefix stops before the last number,
    // which depends on how long the search was.
    EXPECT_TRUE(Frase("RotuloEscolha").startsWith("Escolha 1 de 0 a "));
    EXPECT_TRUE(Frase("RotuloEscolha").contains("(t = 1)"));
    EXPECT_EQ(Linhas("TabelaCandidatos"), static_cast<int>(modelo.Candidatos().size()));

    // A later layer shows the opponents further on.
    NoInspetor<QSlider>("SliderTempo").setValue(2);
    // The first opponent starts at (15, 3) with step (0, 1), so at t = 2 it is at (15, 3 + 2) =
    // (15, 5) and its starting cell is free again.
    EXPECT_TRUE(modelo.Vista(15, 5).Adversario);
    EXPECT_FALSE(modelo.Vista(15, 3).Adversario);
}

TEST_F(Inspetor, AcompanhaAPartidaEmCursoEGuardaADepoisDoFim) {
    // Opened before the match, so the window has to keep up with searches as they are added; the
    // other tests mostly open it afterwards.
    TeclaF2();
    std::vector<int32_t> vistas;
    QTimer acompanhante;
    // Samples the chosen search only while the match runs. The timer is declared after the vector
    // that its lambda fills, so it is destroyed first and cannot fire into a dead vector.
    QObject::connect(&acompanhante, &QTimer::timeout, [&] {
        if (janela.PartidaEmCurso()) vistas.push_back(Aberto().Modelo().BuscaEscolhida());
    });
    // The ticks arrive only because events are processed while Joga is still inside its click; a
    // match that blocked the event loop would leave vistas empty.
    acompanhante.start(50);
    Joga(Longe, "3");
    ASSERT_FALSE(vistas.empty());
    EXPECT_EQ(vistas.front(), 0) << "the first search, during its animation";
    // Just the first and last samples are checked. A search shorter than the 50 ms tick could be
    // missed in between, so the middle of the list is left open.
    EXPECT_EQ(vistas.back(), 2);
    EXPECT_EQ(Aberto().Modelo().NumBuscas(), 3);
    EXPECT_EQ(Linhas("TabelaCiclos"), 3);
}

TEST_F(Inspetor, NoPassoAPassoOReprodutorAndaEnquantoProximoPassoEstaAberto) {
    Ctrl<QCheckBox>("CBPassoAPasso").setChecked(true);
    TeclaF2();
    std::vector<int32_t> escolhas;
    // Starts at a value no layer has, so if the callback never reaches the slider the checks after
    // the match fail.
    int32_t tempo = -1;
    bool principalBloqueada = false;
    // Runs while a message box of the match is up, that is, from within Joga below, so it must be
    // set before the match starts. Results are carried out in the captured locals.
    usuario.AoVerMensagem = [&](const TMensagemVista& vista) {
        // Only the first box, "Próximo Passo!", is used to drive the player; later ones, such as
        // the end of the match, pass untouched.
        if (usuario.Mensagens.size() != 1) return;
        EXPECT_EQ(vista.texto, "Próximo Passo!");
        TModeloInspetor& modelo = Aberto().Modelo();
        Clique(NoInspetor("BtnPrimeira"));
        escolhas.push_back(modelo.Reprodutor().Escolha());
        Clique(NoInspetor("BtnProxima"));
        Clique(NoInspetor("BtnProxima"));
        escolhas.push_back(modelo.Reprodutor().Escolha());
        auto& camada = NoInspetor<QSlider>("SliderTempo");
        camada.setFocus();
        // The key goes to the window, which hands it to the widget with the focus, so setFocus()
        // must come first. End takes the slider to its maximum, which is compared after the match.
        QTest::keyClick(Aberto().windowHandle(), Qt::Key_End);
        tempo = modelo.Reprodutor().Tempo();
        // The same kind of click that just worked in the inspector is tried on the main window's
        // "Fim de Jogo" button. While the box is open it must have no effect, so FimDeJogo stays
        // false.
        Clique(Ctrl("BtnFim"));
        principalBloqueada = !janela.FimDeJogo;
    };
    Joga(ExemploResolvido, "1");
    // 0 after "Primeira", then 2 after two clicks on "Próxima".
    EXPECT_EQ(escolhas, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(tempo, NoInspetor<QSlider>("SliderTempo").maximum());
    EXPECT_GT(tempo, 0);
    EXPECT_TRUE(principalBloqueada) << "só a janela principal espera pela caixa";
    EXPECT_EQ(usuario.Textos().back(), "Fim de Jogo (Tempo Esgotado)");
}

TEST_F(Inspetor, AtualizarCampoMostraACenaESuasPosicoesDeChute) {
    // A match is played first so that there is one search to lose: the new scene has to empty the
    // list, not merely find it empty.
    Joga(Longe, "1");
    TeclaF2();
    Ctrl<QPlainTextEdit>("Memo1").setPlainText("1\n4 4\n10 7\n0 0\n12 5 5\n15 3 0 1");
    Clica("BtnSalvar");
    const TModeloInspetor& modelo = Aberto().Modelo();
    EXPECT_EQ(modelo.NumBuscas(), 0);
    EXPECT_EQ(Linhas("TabelaCiclos"), 0);
    EXPECT_TRUE(modelo.Vista(4, 4).Robo);
    EXPECT_TRUE(modelo.Vista(10, 7).Bola);
    EXPECT_TRUE(modelo.Vista(15, 3).Adversario);
    // With the ball at (10, 7) and the goal at X 12, the kick positions are in the column on the
    // side away from the goal, X = 10 - 1 = 9, on rows 6, 7 and 8.
    for (const TEstado alvo : {TEstado{9, 7}, TEstado{9, 6}, TEstado{9, 8}})
        EXPECT_TRUE(modelo.Vista(alvo.X, alvo.Y).Alvo);
    // The scene is drawn without any search behind it, so there are no picks to step through.
    EXPECT_EQ(modelo.NumEscolhas(), 0);
}

// Qt ends the program once no shown window that counts for quitting is left.
TEST_F(Inspetor, FecharAJanelaPrincipalEncerraOProgramaMesmoComOInspetorAberto) {
    TeclaF2();
    janela.close();
    // The inspector has to be still on screen, or the loop would prove nothing: it is itself among
    // the visible top-level widgets and passes only without WA_QuitOnClose.
    ASSERT_TRUE(Aberto().isVisible());
    for (const QWidget* janelaAberta : QApplication::topLevelWidgets())
        EXPECT_FALSE(janelaAberta->isVisible() && janelaAberta->testAttribute(Qt::WA_QuitOnClose))
            << janelaAberta->objectName().toStdString();
}

// Removes the whole "inspetor" group, with every key below it, from the settings file. Tests call
// it before they start, so that a size or speed left by another one has no influence, and again at
// the end to leave nothing behind.
void EsqueceOInspetor() {
    QSettings ajustes(TAjustes::Arquivo(), QSettings::IniFormat);
    ajustes.remove(QStringLiteral("inspetor"));
}

TEST(InspetorGeometria, TamanhoLembradoDeUmaVezParaAOutra) {
    EsqueceOInspetor();
    const QRect lugar(40, 30, 1432, 876);
    {
        // The inner scope destroys the first main window, inspector included, before the second is
        // built. The size can then reach the second only through the settings.
        TForm1 janela;
        janela.AbreInspetor();
        janela.Inspetor()->setGeometry(lugar);
        janela.Inspetor()->close();
    }
    TForm1 janela;
    janela.AbreInspetor();
    // Only the size is compared; where the window ends up is not part of the promise.
    EXPECT_EQ(janela.Inspetor()->geometry().size(), lugar.size());
    EsqueceOInspetor();
}

// A classroom projector's 1024 × 768, less a title bar and a panel: at its smallest the
// inspector still shows every part whole, the speed's slider with room to slide.
TEST(InspetorGeometria, NoMenorTamanhoTudoFicaNaJanela) {
    // A remembered size must not take part in a test about the smallest one.
    EsqueceOInspetor();
    TForm1 janela;
    janela.AbreInspetor();
    TInspetorBusca& inspetor = *janela.Inspetor();
    // The smallest size is asked of the layout and not written here as a number, so a part that
    // grows makes the two limits below fail.
    const QSize minimo = inspetor.minimumSizeHint();
    EXPECT_LE(minimo.width(), 1024);
    EXPECT_LE(minimo.height(), 700);
    inspetor.resize(minimo);
    // Lets the layout place the parts for the new size before their geometry is read.
    QApplication::processEvents();
    for (const char* nome : {"TabelaCiclos", "GraficoEscolhas", "CampoInspetor", "RotuloCelula", "SliderTempo",
                             "BtnUltima", "SliderEscolha", "BtnComparar", "SliderVelocidade", "RotuloVelocidade",
                             "RotuloEscolha", "GrupoAbertos", "GrupoCandidatos", "GrupoRecusas", "GrupoLegenda"}) {
        const QWidget& parte = Controle(inspetor, nome);
        EXPECT_TRUE(parte.isVisible()) << nome;
        EXPECT_TRUE(inspetor.rect().contains(LugarNaJanela(parte))) << nome;
        // Lying inside the window is not enough: a layout short of room can also squeeze a part
        // below the height it needs.
        EXPECT_GE(parte.height(), parte.minimumSizeHint().height()) << nome;
    }
    EXPECT_GE(Controle(inspetor, "SliderVelocidade").width(), 100);
    EsqueceOInspetor();
}

// The sentences under the field and the player change length as the picks and the
// mouse move; the buttons stay where the user clicks them again.
TEST_F(Inspetor, BotoesFicamNoLugarQuandoAsFrasesMudam) {
    Joga(ChuteBloqueado, "1");
    TeclaF2();
    Aberto().resize(1024, 700);
    QApplication::processEvents();
    auto& pai = NoInspetor<QPushButton>("BtnPai");
    auto& campo = NoInspetor<TCampoInspetor>("CampoInspetor");
    const QRect lugar = LugarNaJanela(pai);
    // Retangulo() is relative to the field, so the field's own corner in the window is added. A
    // field that moved or rescaled its cells would both show up as a changed rectangle.
    const QRect celula = campo.Retangulo(0, 0).translated(LugarNaJanela(campo).topLeft());
    QStringList frases;
    for (int i = 0; i < 6; ++i) {
        pai.click();
        // Even rounds point at the cell of the current pick and odd ones at (20, 12), so the
        // cell's sentence changes along with the pick's.
        const TEstado sobre = i % 2 ? TEstado{20, 12} : Aberto().Modelo().Caminho().back();
        QTest::mouseMove(&campo, campo.Retangulo(sobre.X, sobre.Y).center());
        QApplication::processEvents();
        frases << Frase("RotuloEscolha") + Frase("RotuloCelula");
        EXPECT_EQ(LugarNaJanela(pai), lugar) << i;
        EXPECT_EQ(campo.Retangulo(0, 0).translated(LugarNaJanela(campo).topLeft()), celula) << i;
    }
    frases.removeDuplicates();
    // At least four different texts out of six rounds; with sentences that never changed, the
    // fixed positions above would prove nothing.
    EXPECT_GT(frases.size(), 3) << "the texts did change";
}

// 1 to 50 picks a second, and one step further "até o fim"; the speed is kept.
TEST_F(Inspetor, VelocidadeDoReprodutor) {
    EsqueceOInspetor();
    TeclaF2();
    auto& velocidade = NoInspetor<QSlider>("SliderVelocidade");
    velocidade.setValue(1);
    // The interval is 1000 ms divided by the speed: 1 pick a second gives 1000, and 50 give 1000 /
    // 50 = 20.
    EXPECT_EQ(Aberto().IntervaloDoReprodutor(), 1000);
    EXPECT_EQ(NoInspetor<QLabel>("RotuloVelocidade").text(), "1 escolha/s");
    velocidade.setValue(50);
    EXPECT_EQ(Aberto().IntervaloDoReprodutor(), 20);
    velocidade.setValue(velocidade.maximum());
    // Zero is the mark for "até o fim", not a timer that fires without pause; playing at this
    // setting starts nothing, as checked below.
    EXPECT_EQ(Aberto().IntervaloDoReprodutor(), 0);
    EXPECT_EQ(NoInspetor<QLabel>("RotuloVelocidade").text(), "até o fim");

    Joga(ExemploResolvido, "1");
    // F2 with the inspector already open. The slider reference taken above is used again later, so
    // this must bring back the same window and not build a new one.
    TeclaF2();
    const TModeloInspetor& modelo = Aberto().Modelo();
    NoInspetor<QPushButton>("BtnPrimeira").click();
    NoInspetor<QPushButton>("BtnReproduzir").click();
    EXPECT_FALSE(Aberto().Reproduzindo()) << "\"até o fim\" plays nothing: the last pick is shown at once";
    EXPECT_EQ(modelo.Reprodutor().Escolha(), modelo.NumEscolhas() - 1);

    // At any other speed the window's timer ticks the player on to the last pick.
    velocidade.setValue(50);
    NoInspetor<QPushButton>("BtnPrimeira").click();
    NoInspetor<QPushButton>("BtnReproduzir").click();
    // A tick every 20 ms leaves room for about 250 picks within the five seconds that qWaitFor
    // allows by default.
    ASSERT_TRUE(Aberto().Reproduzindo());
    EXPECT_EQ(NoInspetor<QPushButton>("BtnReproduzir").text(), "Pausar");
    // qWaitFor rather than QTRY_*, whose expansion narrows a duration under Qt 6.8.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Aberto().Reproduzindo(); }));
    EXPECT_EQ(modelo.Reprodutor().Escolha(), modelo.NumEscolhas() - 1);
    EXPECT_EQ(NoInspetor<QPushButton>("BtnReproduzir").text(), "Reproduzir");
    velocidade.setValue(velocidade.maximum());
    {
        // The first window is still open here, so the speed must be stored when the slider changes
        // and not only when the inspector closes.
        TForm1 outra;
        outra.AbreInspetor();
        EXPECT_EQ(Controle<QSlider>(*outra.Inspetor(), "SliderVelocidade").value(), velocidade.maximum());
    }
    EsqueceOInspetor();
}

TEST_F(Inspetor, FixarCamadaGuardaTEntreEscolhas) {
    Joga(ExemploResolvido, "1");
    TeclaF2();
    TModeloInspetor& modelo = Aberto().Modelo();
    NoInspetor<QPushButton>("BtnPrimeira").click();
    // The layer is moved away from the pick's own before it is fixed; otherwise a layer that
    // merely followed the picks could look fixed.
    NoInspetor<QSlider>("SliderTempo").setValue(4);
    NoInspetor<QCheckBox>("CBFixarCamada").setChecked(true);
    NoInspetor<QPushButton>("BtnProxima").click();
    NoInspetor<QPushButton>("BtnProxima").click();
    EXPECT_EQ(modelo.Reprodutor().Escolha(), 2);
    EXPECT_EQ(modelo.Reprodutor().Tempo(), 4);
    NoInspetor<QCheckBox>("CBFixarCamada").setChecked(false);
    NoInspetor<QPushButton>("BtnPrimeira").click();
    // With the box cleared, the next move of the player sets the layer from the pick again, and
    // the first pick is at t = 0.
    EXPECT_EQ(modelo.Reprodutor().Tempo(), 0);
}

TEST_F(Inspetor, NovaCenaLimpaOGrafico) {
    Joga(ExemploResolvido, "3");
    TeclaF2();
    // The brackets mark the chosen search. Labels count from 1, so "[3]" is index 2, the one the
    // match left chosen.
    EXPECT_EQ(RotulosDoGrafico(), (QStringList{"1", "2", "[3]"}));
    Ctrl<QPlainTextEdit>("Memo1").setPlainText(Longe);
    Ctrl<QPushButton>("BtnSalvar").click();
    EXPECT_TRUE(RotulosDoGrafico().isEmpty()) << RotulosDoGrafico().join(' ').toStdString();
}

// The chosen bar keeps its bracketed label at either end, no two labels touch, and a
// click high in the column of the shortest bar chooses it.
TEST_F(Inspetor, GraficoMarcaAEscolhidaEmQualquerPonta) {
    // Uses the default timeout of 30 to get many bars; the test needs more than eight, so that
    // labels compete for room.
    Joga(ExemploResolvido);
    TeclaF2();
    Aberto().resize(1024, 700);
    QApplication::processEvents();
    TModeloInspetor& modelo = Aberto().Modelo();
    auto& grafico = NoInspetor<TGraficoEscolhas>("GraficoEscolhas");
    ASSERT_GT(modelo.NumBuscas(), 8);
    for (const int32_t busca : {0, modelo.NumBuscas() - 1}) {
        NoInspetor<QTableView>("TabelaCiclos").selectRow(busca);
        ASSERT_EQ(modelo.BuscaEscolhida(), busca);
        EXPECT_TRUE(RotulosDoGrafico().contains(QString::fromStdString(modelo.RotuloNoGrafico(busca))))
            << RotulosDoGrafico().join(' ').toStdString();
        const auto& rotulos = grafico.RotulosDesenhados();
        for (size_t i = 0; i < rotulos.size(); ++i) {
            EXPECT_TRUE(grafico.rect().contains(rotulos[i].Lugar)) << rotulos[i].Texto.toStdString();
            if (i == 0) continue;
            // right() is the last pixel inside a QRect, so strictly less means that the two labels
            // share no column of pixels.
            EXPECT_LT(rotulos[i - 1].Lugar.right(), rotulos[i].Lugar.left()) << rotulos[i].Texto.toStdString();
        }
    }
    // Looks for the search with the fewest picks, the shortest bar. The strict comparison keeps
    // the first one when several tie.
    int32_t menor = 0;
    for (int32_t busca = 1; busca < modelo.NumBuscas(); ++busca)
        if (modelo.Linha(busca).Escolhas < modelo.Linha(menor).Escolhas) menor = busca;
    // One pixel inside the top left corner of the column that takes the click, well above the bar
    // itself.
    QTest::mouseClick(&grafico, Qt::LeftButton, {}, grafico.AlvoDoClique(menor).topLeft() + QPoint(1, 1));
    EXPECT_EQ(modelo.BuscaEscolhida(), menor);
}

// A timeout that is no number ends the match in an error box after its first cycle;
// the open inspector ends that cycle's search with the box's text.
TEST_F(Inspetor, ErroNoMeioDaPartidaApareceNoInspetor) {
    // The inspector must be open before the match, since the test is about it picking up the error
    // as it happens.
    TeclaF2();
    Joga(ExemploResolvido, "abc");
    const QString caixa = "'abc' is not a valid integer value.";
    ASSERT_EQ(usuario.Textos().back(), caixa);
    EXPECT_TRUE(
        Frase("ExplicacaoDaBusca").endsWith("a partida terminou na caixa de erro da janela principal: " + caixa))
        << Frase("ExplicacaoDaBusca").toStdString();
    const QAbstractItemModel& tabela = *NoInspetor<QTableView>("TabelaCiclos").model();
    ASSERT_EQ(tabela.rowCount(), 1);
    EXPECT_TRUE(tabela.index(0, 0).data(Qt::ToolTipRole).toString().endsWith(caixa));
}

// Arrows move the row in the table of searches, and the pick or the layer on the field
// and on the player's buttons, where space plays rather than presses the button.
TEST_F(Inspetor, TeclasAgemOndeEstaOFoco) {
    Joga(ExemploResolvido, "3");
    TeclaF2();
    TModeloInspetor& modelo = Aberto().Modelo();
    auto& tabela = NoInspetor<QTableView>("TabelaCiclos");
    tabela.selectRow(0);
    tabela.setFocus();
    QTest::keyClick(&tabela, Qt::Key_Down);
    EXPECT_EQ(modelo.BuscaEscolhida(), 1);
    // Moving to another search put the player on its last pick, so this is that search's highest
    // pick number.
    const int32_t ultima = modelo.Reprodutor().Escolha();

    auto& campo = NoInspetor("CampoInspetor");
    campo.setFocus();
    QTest::keyClick(&campo, Qt::Key_Home);
    QTest::keyClick(&campo, Qt::Key_Right);
    EXPECT_EQ(modelo.Reprodutor().Escolha(), 1);
    const int32_t tempo = modelo.Reprodutor().Tempo();
    QTest::keyClick(&campo, Qt::Key_Up);
    EXPECT_EQ(modelo.Reprodutor().Tempo(), tempo + 1);
    EXPECT_EQ(modelo.BuscaEscolhida(), 1) << "the field's keys leave the table alone";
    // Shift and the arrows move the described cell from the pick's, and the sentence
    // under the field follows it and the picks.
    const TEstado pick = Aberto().Modelo().Caminho().back();
    QTest::keyClick(&campo, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&campo, Qt::Key_Right, Qt::ShiftModifier);
    // Two presses move the cell by one only: the first puts the description on the pick's own
    // cell, the second steps right. From a pick at X = 4 it would end on X = 5.
    EXPECT_EQ(modelo.CelulaApontada(), (TEstado{pick.X + 1, pick.Y}));
    EXPECT_EQ(modelo.Reprodutor().Escolha(), 1);
    EXPECT_EQ(Frase("RotuloCelula").toStdString(), modelo.DescricaoDaCelula(pick.X + 1, pick.Y));
    // A plain arrow changes the pick but not the described cell; the sentence must be worked out
    // again for that same cell.
    QTest::keyClick(&campo, Qt::Key_Right);
    EXPECT_EQ(Frase("RotuloCelula").toStdString(), modelo.DescricaoDaCelula(pick.X + 1, pick.Y));

    auto& proxima = NoInspetor<QPushButton>("BtnProxima");
    proxima.setFocus();
    QTest::keyClick(&proxima, Qt::Key_End);
    EXPECT_EQ(modelo.Reprodutor().Escolha(), ultima);
    QTest::keyClick(&proxima, Qt::Key_Left);
    EXPECT_EQ(modelo.Reprodutor().Escolha(), ultima - 1);
    QTest::keyClick(&proxima, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(modelo.CelulaApontada(), (TEstado{pick.X + 1, pick.Y})) << "only the field moves the cell";
    // One pick a second leaves a full second before the first tick, so the pick can be compared
    // right after space starts the player.
    NoInspetor<QSlider>("SliderVelocidade").setValue(1);
    QTest::keyClick(&proxima, Qt::Key_Space);
    EXPECT_EQ(modelo.Reprodutor().Escolha(), ultima - 1) << "space plays, it does not press \"Próxima\"";
    EXPECT_TRUE(Aberto().Reproduzindo());
    QTest::keyClick(&proxima, Qt::Key_Space);
    EXPECT_FALSE(Aberto().Reproduzindo());
}

TEST_F(Inspetor, SemRotaAFraseAparece) {
    Joga("1\n3 7\n12 7\n0 0\n20 5 5\n11 7 0 0", "1");
    TeclaF2();
    const QString frase = Frase("ExplicacaoDaBusca");
    EXPECT_EQ(frase.toStdString(), Aberto().Modelo().Explicacao());
    EXPECT_TRUE(frase.startsWith("Limite de "));
    EXPECT_TRUE(NoInspetor("ExplicacaoDaBusca").isVisible());
}

// "Comparar" opens the chosen search under every planner, the program's first, each
// named in words with the model's sentence.
TEST_F(Inspetor, CompararMostraCadaPlanejadorLadoALado) {
    Joga(ExemploResolvido, "3");
    TeclaF2();
    NoInspetor<QPushButton>("BtnComparar").click();
    // The click has already returned with the dialog open, so "Comparar" does not wait for it to
    // be closed.
    auto* dialogo = Aberto().findChild<QDialog*>("CompararPlanejadores");
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->windowTitle(), "Comparar planejadores");
    const QList<TFraseFixa*> frases = dialogo->findChildren<TFraseFixa*>("FraseDaBusca");
    const QList<QGroupBox*> grupos = dialogo->findChildren<QGroupBox*>("GrupoComparado");
    const std::optional<TComparacaoBusca> comparacao = Aberto().Modelo().Comparacao();
    ASSERT_TRUE(comparacao);
    // Both counts are asserted before the loop, which indexes the three lists together and relies
    // on the widgets being found in the model's order.
    ASSERT_EQ(frases.size(), static_cast<qsizetype>(comparacao->Buscas.size()));
    ASSERT_EQ(grupos.size(), frases.size());
    for (qsizetype i = 0; i < frases.size(); ++i) {
        EXPECT_EQ(frases[i]->Texto().toStdString(), comparacao->Buscas[static_cast<size_t>(i)].Frase);
        EXPECT_EQ(grupos[i]->title().toStdString(), comparacao->Buscas[static_cast<size_t>(i)].Nome);
    }
    EXPECT_EQ(grupos.front()->title(), "Tempo com Manhattan (o do programa)");
    dialogo->close();
}

}  // namespace
