// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in English: how the language is chosen (the command line, the settings,
// the system, the field's menu "Idioma"), every window read in English with no
// Portuguese left, the English captions inside their controls, and a switch to
// English and back that leaves every text and place as it was.
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <functional>

#include "apoio/palavras_portuguesas.h"
#include "idioma/idioma.h"
#include "janela_teste.h"
#include "textos_visiveis.h"
#include "ui/qt/comum/ajustes.h"
#include "ui/qt/comum/idioma_das_janelas.h"
#include "ui/qt/comum/imagem_em_arquivo.h"
#include "ui/qt/dialogos.h"
#include "ui/qt/form2.h"
#include "ui/qt/planejamento/janela_planejamento.h"

using namespace tardomil;

namespace {

// Names a text may hold in any language.
// Names one types stay as written in every language: the planners, "tempo" among them.
const std::vector<std::string> NomesPermitidos = {"Tardomil", "Português", "sem-tempo", "tempo ×"};

// A text counts as Portuguese when MarcaDePortugues returns something other than an empty result.
// The permitted names excuse themselves, not the text around them: with NomesPermitidos
// "Português" passes as neutral, while "Português e campo" is still caught.
bool EPortugues(const QString& texto, const std::vector<std::string>& permitidos = NomesPermitidos) {
    return !MarcaDePortugues(texto.toStdString(), permitidos).empty();
}

// Delivers the events queued so far, so that the checks after a switch or a trigger see windows
// that have already reacted.
void Processa() { QCoreApplication::processEvents(); }

// Picked as the user does, in the field's menu.
void Escolhe(TForm1& janela, const char* acao) {
    // Triggering the menu's own action, instead of calling DefineIdiomaDasJanelas, also stores the
    // choice in the settings, which the menu test reads back. The action must exist under this
    // name inside the language menu, since the result of findChild is used directly.
    Controle<QMenu>(janela, "MenuDoIdioma").findChild<QAction*>(QString::fromLatin1(acao))->trigger();
    Processa();
}

// Drops the stored choice from the settings file and leaves the language in use as it is. The key
// must stay the same as the one IdiomaInicial's test writes by hand. The temporary QSettings
// writes the change out when it is destroyed, at the end of this statement.
void EsqueceIdioma() { QSettings(TAjustes::Arquivo(), QSettings::IniFormat).remove(QStringLiteral("janelas/idioma")); }

// Gives each test a shown main window with no stored language. The language and the settings file
// outlive the window, so the fixture cleans them at both ends; otherwise one test's English would
// reach the next.
class Idioma : public testing::Test {
protected:
    // The member janela is already built when this body runs, so the clearing counts for what
    // reads the settings from here on.
    Idioma() {
        EsqueceIdioma();
        janela.show();
    }
    // This body runs before janela is destroyed, so the window is still there to take the switch
    // back to Portuguese.
    ~Idioma() override {
        DefineIdiomaDasJanelas(TIdioma::Portugues);
        EsqueceIdioma();
    }

    TForm1 janela;
};

// --- Choosing the language ---

struct LinhaDeComando {
    // The whole command line, with the program's name as the first entry.
    QStringList argumentos;
    // Empty when no usable language was asked for, which differs from asking for Portuguese.
    std::optional<TIdioma> idioma;
    // Holds the refused value. It is also set when --idioma comes with nothing after it, so a
    // missing value is told apart from a missing option.
    std::optional<QString> invalido;
};

// The two results are independent, so both are compared in each case: "--idioma xx --idioma en"
// yields English and still reports "xx". A locale such as "en_GB.UTF-8" counts by its language,
// and the option may come after a file name.
TEST(LinhaDeComando, IdiomaPedidoOuValorInvalido) {
    const LinhaDeComando casos[] = {
        {{"tardomil"}, std::nullopt, std::nullopt},
        {{"tardomil", "--idioma", "en"}, TIdioma::Ingles, std::nullopt},
        {{"tardomil", "--idioma=pt"}, TIdioma::Portugues, std::nullopt},
        {{"tardomil", "--idioma", "en_GB.UTF-8"}, TIdioma::Ingles, std::nullopt},
        {{"tardomil", "configuracao.txt", "--idioma", "pt"}, TIdioma::Portugues, std::nullopt},
        {{"tardomil", "--idioma", "de"}, std::nullopt, "de"},
        {{"tardomil", "--idioma="}, std::nullopt, ""},
        {{"tardomil", "--idioma"}, std::nullopt, ""},
        // A wrong value is wrong whatever follows it.
        {{"tardomil", "--idioma", "xx", "--idioma", "en"}, TIdioma::Ingles, "xx"},
    };
    for (const LinhaDeComando& caso : casos) {
        const TIdiomaDaLinhaDeComando lido = LeLinhaDeComando(caso.argumentos);
        EXPECT_EQ(lido.Idioma, caso.idioma) << caso.argumentos.join(' ').toStdString();
        EXPECT_EQ(lido.ValorInvalido, caso.invalido) << caso.argumentos.join(' ').toStdString();
    }
}

// The system's language for the length of a test.
class Ambiente {
public:
    // The old values are read in the initialiser list, before the body overwrites them. Both
    // variables are set together, so the language of the machine running the tests does not leak
    // in through the other one.
    Ambiente(const char* language, const char* lang) : language_(qgetenv("LANGUAGE")), lang_(qgetenv("LANG")) {
        qputenv("LANGUAGE", language);
        qputenv("LANG", lang);
    }
    // Objects in nested blocks are undone innermost first, so each one gives back the values of
    // the block around it.
    ~Ambiente() {
        qputenv("LANGUAGE", language_);
        qputenv("LANG", lang_);
    }

private:
    QByteArray language_, lang_;
};

// Works from the weakest source to the strongest, adding one at a time: the system, the stored
// choice, then the command line. Each step expects a language that the source just beaten would
// not have given, or a fallback when a source names none.
TEST(IdiomaInicial, LinhaDeComandoDepoisOEscolhidoDepoisOSistema) {
    // A choice left in the settings would win over the environment and hide what the first checks
    // look at.
    EsqueceIdioma();
    // LANGUAGE is a list separated by colons, read from its first entry. LANG says Portuguese
    // here, so an English answer can only have come from LANGUAGE.
    const Ambiente ingles("en_GB:pt", "pt_BR.UTF-8");
    EXPECT_EQ(IdiomaInicial(std::nullopt), TIdioma::Ingles) << "LANGUAGE first";
    {
        const Ambiente semLista("", "pt_BR.UTF-8");
        EXPECT_EQ(IdiomaInicial(std::nullopt), TIdioma::Portugues) << "then LANG";
    }
    {
        // Neither value names a language the program has, so the answer falls back to Portuguese.
        const Ambiente desconhecido("de", "C");
        EXPECT_EQ(IdiomaInicial(std::nullopt), TIdioma::Portugues) << "the program's own";
    }
    // The inner blocks have ended, so the environment asks for English again. Portuguese from here
    // on can only come from the stored choice.
    TAjustes().LembraIdioma(TIdioma::Portugues);
    EXPECT_EQ(IdiomaInicial(std::nullopt), TIdioma::Portugues) << "the one picked before wins over the system";
    EXPECT_EQ(IdiomaInicial(TIdioma::Ingles), TIdioma::Ingles) << "the command line wins over both";
    // Written straight into the file because LembraIdioma takes a TIdioma and could not store a
    // value outside it.
    QSettings(TAjustes::Arquivo(), QSettings::IniFormat).setValue(QStringLiteral("janelas/idioma"), "xx");
    EXPECT_EQ(TAjustes().Idioma(), std::nullopt) << "a value of no language is none";
    EsqueceIdioma();
}

TEST_F(Idioma, MenuDoCampoListaCadaIdiomaEmSeuNome) {
    QMenu* menu = AbreMenuDoCampo(janela);
    ASSERT_NE(menu, nullptr);
    auto& idiomas = Controle<QMenu>(*menu, "MenuDoIdioma");
    // The language submenu is the last entry of the field's menu.
    EXPECT_EQ(menu->actions().constLast(), idiomas.menuAction());
    EXPECT_EQ(idiomas.title(), "Idioma");
    QStringList nomes;
    for (const QAction* acao : idiomas.actions()) {
        nomes << acao->text();
        EXPECT_TRUE(acao->isCheckable());
    }
    EXPECT_EQ(nomes, QStringList({"Português", "English"}));
    EXPECT_TRUE(idiomas.actions()[0]->isChecked());
    // The submenu is still read through idiomas after this, so closing the menu must not destroy
    // it.
    menu->close();

    Escolhe(janela, "AcaoIdiomaIngles");
    EXPECT_EQ(IdiomaAtual(), TIdioma::Ingles);
    EXPECT_EQ(idiomas.title(), "Language");
    // nomes was filled before the switch, so this compares the captions of both languages across
    // it.
    EXPECT_EQ(nomes, QStringList({idiomas.actions()[0]->text(), idiomas.actions()[1]->text()}))
        << "each name stays in its own language";
    EXPECT_FALSE(idiomas.actions()[0]->isChecked());
    EXPECT_TRUE(idiomas.actions()[1]->isChecked());
    EXPECT_EQ(TAjustes().Idioma(), TIdioma::Ingles) << "kept for the next start";
    // With no language asked for on the command line, the start-up choice now comes from what the
    // menu stored.
    EXPECT_EQ(IdiomaInicial(std::nullopt), TIdioma::Ingles);
}

// Checks samples from the main window and from Form2, which this test does not open, then goes
// back. Form2 must therefore take the new language without being shown.
TEST_F(Idioma, EscolhaRetraduzAsJanelasAbertasEEscondidas) {
    Escolhe(janela, "AcaoIdiomaIngles");
    EXPECT_EQ(janela.windowTitle(), "Tardomil Using A*");
    EXPECT_EQ(Controle<QPushButton>(janela, "BStart").text(), "Start Simulation");
    EXPECT_EQ(Controle<QPushButton>(janela, "BtnSobre").text(), "About This");
    EXPECT_EQ(Controle<QGroupBox>(janela, "GroupBox1").title(), "Legend");
    EXPECT_TRUE(janela.Campo().toolTip().startsWith("F2 or the right mouse button"));
    EXPECT_EQ(janela.Form2().windowTitle(), "About Tardomil") << "hidden, yet redrawn";
    // translate returns its source text when no catalog has a translation. Equality therefore
    // means that no Portuguese catalog of Qt is active, and the inequality after the switch back
    // means that one is.
    EXPECT_EQ(Controle<QPushButton>(janela.Form2(), "Button1").text(), "Close");
    // Qt's own texts of its dialogs follow.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:");
    Escolhe(janela, "AcaoIdiomaPortugues");
    EXPECT_EQ(IdiomaAtual(), TIdioma::Portugues);
    EXPECT_EQ(Controle<QPushButton>(janela, "BStart").text(), "Iniciar Simulação");
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:")
        << "Qt's Portuguese (qt6-translations-l10n)";
}

// --- No Portuguese left in English ---

// A window as the user opens it; the controls named in `dados` show data (folders).
struct JanelaAVer {
    // Also becomes the end of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* nome;
    // Runs after the switch to English and returns the widget whose texts are read. That widget
    // must outlive the call, since the test walks it afterwards.
    std::function<QWidget&(TForm1&)> abre;
    // Object names handed to TextosVisiveis, for controls whose content is not the program's own
    // wording.
    QStringList dados;
};

// Its name in a failure's report.
void PrintTo(const JanelaAVer& janela, std::ostream* saida) { *saida << janela.nome; }

// For the functions that create a dialog without opening it. show() returns at once, where exec()
// would wait for an answer and stall the test.
QWidget& Mostrado(QWidget* janela) {
    janela->show();
    return *janela;
}

// Goes through the real action and picks up the box it leaves open, so the action must not block
// until the box is answered. With no box it throws, which GoogleTest reports as a failure naming
// the action, since a reference cannot stand for nothing.
QWidget& MensagemAberta(TForm1& janela, const char* acao) {
    janela.findChild<QAction*>(QString::fromLatin1(acao))->trigger();
    Processa();
    auto* caixa = janela.findChild<QMessageBox*>();
    if (!caixa) throw std::runtime_error(std::string("nenhuma mensagem depois de ") + acao);
    return *caixa;
}

QWidget& DialogoAberto(TForm1& janela, const char* acao, const char* dialogo) {
    janela.findChild<QAction*>(QString::fromLatin1(acao))->trigger();
    Processa();
    return Controle<QFileDialog>(janela, dialogo);
}

// Names Qt gives to parts of its own, non-native file dialog: the folder box and the list of
// places. They show folder names of the machine, which may be in any language.
const QStringList PastasDoDialogo = {QStringLiteral("lookInCombo"), QStringLiteral("sidebar")};

// One line each: the window's name and how it is opened.
const JanelaAVer JanelasAVer[] = {
    {"Principal", [](TForm1& j) -> QWidget& { return j; }, {}},
    {"MenuDoCampo", [](TForm1& j) -> QWidget& { return *AbreMenuDoCampo(j); }, {}},
    {"Sobre",
     [](TForm1& j) -> QWidget& {
         j.BtnSobreClick();
         return j.Form2();
     },
     {}},
    {"Planejamento",
     [](TForm1& j) -> QWidget& {
         j.Planejamento().Abre();
         return j.Planejamento();
     },
     {}},
    {"Exercicios", [](TForm1& j) -> QWidget& { return j.AbreExercicios(); }, {}},
    {"ExercicioAberto",
     [](TForm1& j) -> QWidget& {
         // The row above reads the window as it opens; loading an exercise adds the texts of a
         // question to the walk.
         TJanelaExercicios& exercicios = j.AbreExercicios();
         exercicios.AbreArquivo(QStringLiteral(TARDOMIL_EXERCICIO_DE_CADA_TIPO));
         return exercicios;
     },
     // The exercise's title is the teacher's, in the teacher's language.
     {QStringLiteral("TituloDoExercicio")}},
    {"Abrir", [](TForm1& j) -> QWidget& { return Mostrado(CriaDialogoParaAbrir(j)); }, PastasDoDialogo},
    {"Salvar", [](TForm1& j) -> QWidget& { return Mostrado(CriaDialogoParaSalvar(j)); }, PastasDoDialogo},
    {"ImagemDoCampo",
     [](TForm1& j) -> QWidget& { return DialogoAberto(j, "AcaoSalvarImagemDoCampo", "DialogoImagemDoCampo"); },
     PastasDoDialogo},
    {"Animacao",
     [](TForm1& j) -> QWidget& {
         // Created directly because the menu action answers with a message while no match has been
         // played, which is what the AvisoDaAnimacao row reads.
         return Mostrado(CriaDialogoDeImagem(j, QStringLiteral("DialogoAnimacao"), {}, TipoDeImagem::Animacao));
     },
     PastasDoDialogo},
    {"AvisoDaAnimacao", [](TForm1& j) -> QWidget& { return MensagemAberta(j, "AcaoSalvarAnimacao"); }, {}},
};

// The base constructor has shown the main window in Portuguese by the time English is chosen here.
// Each row then opens its window in a program already switched, and the base destructor undoes the
// switch.
class EmIngles : public Idioma, public testing::WithParamInterface<JanelaAVer> {
protected:
    EmIngles() { Escolhe(janela, "AcaoIdiomaIngles"); }
};

TEST_P(EmIngles, NenhumTextoEmPortugues) {
    const JanelaAVer& aVer = GetParam();
    QWidget& aberta = aVer.abre(janela);
    Processa();
    const std::vector<TTextoVisivel> textos = TextosVisiveis(aberta, aVer.dados);
    // Without this, a walk that found nothing would let the loop below pass without checking a
    // single text.
    EXPECT_GT(textos.size(), 1u) << "the walk reached the window's texts";
    for (const TTextoVisivel& visto : textos)
        EXPECT_FALSE(EPortugues(visto.texto))
            << (visto.onde + ": " + visto.texto).toStdString();
}

// Makes one test per row, named for example Janelas/EmIngles.NenhumTextoEmPortugues/Sobre, so a
// failure points at its window.
INSTANTIATE_TEST_SUITE_P(Janelas, EmIngles, testing::ValuesIn(JanelasAVer),
                         [](const testing::TestParamInfo<JanelaAVer>& janela) {
                             return std::string(janela.param.nome);
                         });

// Tests the detector itself. The other tests expect it to find nothing, so a detector that missed
// Portuguese would make them pass silently.
TEST(PalavrasPortuguesas, PalavrasLetrasENomesPermitidos) {
    EXPECT_TRUE(EPortugues("Salvar para Arquivo", {}));
    EXPECT_TRUE(EPortugues("GOL!", {})) << "whatever the case";
    EXPECT_TRUE(EPortugues("Iniciar Simulação", {})) << "by its letters";
    EXPECT_TRUE(EPortugues("ÁREA", {}));
    EXPECT_FALSE(EPortugues("Save to File", {}));
    EXPECT_FALSE(EPortugues("Goalkeeper (Goal.size)", {})) << "words, not parts of words";
    EXPECT_TRUE(EPortugues("Português", {}));
    EXPECT_FALSE(EPortugues("Português", NomesPermitidos));
    EXPECT_TRUE(EPortugues("Português e campo", NomesPermitidos));
}

// Switched with an exercise open, the Exercícios window says again, where the learner
// stands, its own texts, the question, the sentence told of a wrong answer, the marks'
// legend and the score; and back in Portuguese it reads as it did.
TEST_F(Idioma, ExerciciosSeguemATrocaDeIdioma) {
    // Snapshots the window at one point of an exercise, switches to English and back, and
    // compares. The learner's place and answer must survive both switches, not just the captions.
    TJanelaExercicios& exercicios = janela.AbreExercicios();
    exercicios.AbreArquivo(QStringLiteral(TARDOMIL_EXERCICIO_DE_CADA_TIPO));
    ASSERT_TRUE(exercicios.Sessao());
    Controle<QPushButton>(exercicios, "BtnProxima").click();
    auto& valor = Controle<QLineEdit>(exercicios, "CampoValor");
    valor.setText(QStringLiteral("99"));
    // setText does not emit returnPressed, so the signal is emitted by hand to submit 99 as Enter
    // would.
    emit valor.returnPressed();
    Processa();
    // Pairs each text with where it was found, so a text that moved to another control shows up as
    // a difference. The exercise's title is left out, as it stays in the teacher's language.
    const auto retrato = [&exercicios] {
        QStringList textos;
        for (const TTextoVisivel& visto : TextosVisiveis(exercicios, {QStringLiteral("TituloDoExercicio")}))
            textos << visto.onde + " = " + visto.texto;
        return textos;
    };
    const QStringList antes = retrato();
    // Makes sure the wrong answer was judged before the switch; otherwise the snapshots would
    // agree without covering the verdict.
    ASSERT_TRUE(Controle<QLabel>(exercicios, "Veredito").text().startsWith("Errado"));

    Escolhe(janela, "AcaoIdiomaIngles");
    EXPECT_EQ(exercicios.windowTitle(), "Exercises");
    EXPECT_TRUE(Controle<QLabel>(exercicios, "Veredito").text().startsWith("Wrong")) << "still the answer told";
    EXPECT_EQ(Controle<QLabel>(exercicios, "Cabecalho").text(), "Question 2 of 5");
    EXPECT_FALSE(Controle<QWidget>(exercicios, "PainelDaResposta").findChild<QPushButton*>("BtnResponder")->isEnabled())
        << "the answer given stays given";
    for (const TTextoVisivel& visto : TextosVisiveis(exercicios, {QStringLiteral("TituloDoExercicio")}))
        EXPECT_FALSE(EPortugues(visto.texto)) << (visto.onde + ": " + visto.texto).toStdString();

    Escolhe(janela, "AcaoIdiomaPortugues");
    // The lists are compared in order, so the walk must also meet the same controls in the same
    // sequence as before.
    EXPECT_EQ(retrato(), antes);
}

// --- The English inside the layout ---

TEST_F(Idioma, TextosInglesesCabemNosControles) {
    // The layout is fixed, so a longer English caption would be cut off instead of widening its
    // control. Buttons, group titles, labels, the memo and the paragraphs of Form2 are each
    // measured in the way that suits them.
    Escolhe(janela, "AcaoIdiomaIngles");
    for (auto* botao : janela.findChildren<QAbstractButton*>())
        EXPECT_LE(LarguraNecessaria(*botao), botao->width()) << botao->objectName().toStdString();
    // The title's width plus 16 pixels must fit: a title 84 pixels wide needs a group of at least
    // 100.
    for (auto* grupo : janela.findChildren<QGroupBox*>())
        EXPECT_LE(grupo->fontMetrics().horizontalAdvance(grupo->title()) + 16, grupo->width())
            << grupo->objectName().toStdString();
    // Each label inside its box, none over another.
    const QList<QLabel*> rotulos = janela.findChildren<QLabel*>(Qt::FindChildrenRecursively);
    for (QLabel* rotulo : rotulos) {
        // The recursive search also reaches labels in other windows owned by this one, which are
        // not part of its layout.
        if (rotulo->window() != &janela) continue;
        EXPECT_TRUE(rotulo->parentWidget()->rect().contains(rotulo->geometry())) << rotulo->objectName().toStdString();
        for (QLabel* outro : rotulos) {
            // A geometry is relative to the parent, so only labels sharing a parent can be
            // compared. Each pair is met twice, once from either side.
            if (outro != rotulo && outro->parentWidget() == rotulo->parentWidget()) {
                EXPECT_FALSE(rotulo->geometry().intersects(outro->geometry()))
                    << rotulo->objectName().toStdString() << " / " << outro->objectName().toStdString();
            }
        }
    }
    auto& lembrete = Controle<QPlainTextEdit>(janela, "Memo2");
    // The viewport is the text area without frame and scroll bars, so a line that fits its width
    // is shown whole.
    for (const QString& linha : lembrete.toPlainText().split('\n'))
        EXPECT_LE(lembrete.fontMetrics().horizontalAdvance(linha), lembrete.viewport()->width()) << linha.toStdString();
    for (auto* paragrafo : janela.Form2().findChildren<QLabel*>()) {
        // A wrapped paragraph grows downwards, so its height at the current width is what must
        // fit.
        if (paragrafo->wordWrap()) {
            EXPECT_LE(paragrafo->heightForWidth(paragrafo->width()), paragrafo->height())
                << paragrafo->objectName().toStdString();
        }
    }
}

// --- There and back ---

// Every text of the main window, its menus, the about and Planejamento windows, with
// every place of the main window's fixed layout. The Planejamento window may keep the
// size a longer language grew it to, as any window the user can resize.
QStringList Retrato(TForm1& janela) {
    QStringList retrato;
    for (const TTextoVisivel& visto : TextosVisiveis(janela.Planejamento())) retrato << visto.onde + " = " + visto.texto;
    for (const TTextoVisivel& visto : TextosVisiveis(janela)) retrato << visto.onde + " = " + visto.texto;
    for (const QWidget* controle : janela.findChildren<QWidget*>()) {
        const QRect g = controle->geometry();
        // A line reads like "BStart @ 10,20 100x25": position inside the parent, then width and
        // height. Text and place share one list, so a single comparison covers both.
        retrato << QStringLiteral("%1 @ %2,%3 %4x%5")
                       .arg(controle->objectName())
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height());
    }
    return retrato;
}

TEST_F(Idioma, InglesEDeVoltaDeixaCadaTextoComoEra) {
    // Opened before the first snapshot, so all three snapshots are taken with this window in the
    // same state.
    janela.Planejamento().Abre();
    Processa();
    const QStringList antes = Retrato(janela);
    Escolhe(janela, "AcaoIdiomaIngles");
    const QStringList ingles = Retrato(janela);
    Escolhe(janela, "AcaoIdiomaPortugues");
    // Shows that the switch really changed something; if it did nothing, the equality below would
    // hold for no reason.
    EXPECT_NE(ingles, antes);
    EXPECT_EQ(Retrato(janela), antes);
}

}  // namespace
