// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's texts: every caption by its control's name, in the program's
// Portuguese (the English catalog's sources), given again whenever the language changes.
#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/form1.h"

namespace tardomil {

namespace {

// Pairs a control's objectName with its Portuguese source text. QT_TRANSLATE_NOOP only marks the
// text for the catalog and leaves it unchanged; the translation happens later, when Traduz passes
// it to tr().
struct TLegenda {
    const char* controle;
    const char* texto;
};

// Each controle must be the objectName of an object somewhere below the window when Traduz runs,
// because the object found is dereferenced at once. Renaming a control means renaming it here too.
// The context string must stay equal to the class name with its namespace, since tr() in TForm1
// looks texts up under that context.
const TLegenda Legendas[] = {
    {"GroupBox1", QT_TRANSLATE_NOOP("tardomil::TForm1", "Legenda")},
    {"Label2", QT_TRANSLATE_NOOP("tardomil::TForm1", "Adversário")},
    {"Label3", QT_TRANSLATE_NOOP("tardomil::TForm1", "Robô")},
    {"Label4", QT_TRANSLATE_NOOP("tardomil::TForm1", "Gol")},
    {"Label9", QT_TRANSLATE_NOOP("tardomil::TForm1", "Goleiro")},
    {"Label5", QT_TRANSLATE_NOOP("tardomil::TForm1", "Bola")},
    {"GroupBox2", QT_TRANSLATE_NOOP("tardomil::TForm1", "Opções")},
    {"GroupBox3", QT_TRANSLATE_NOOP("tardomil::TForm1", "Rastros")},
    {"CBRastroBola", QT_TRANSLATE_NOOP("tardomil::TForm1", "Deixar Rastros da Bola")},
    {"CBRastroRobo", QT_TRANSLATE_NOOP("tardomil::TForm1", "Deixar Rastros do Robô")},
    {"CBRastroAdversario", QT_TRANSLATE_NOOP("tardomil::TForm1", "Deixar Rastros dos Adversários")},
    {"CBRastroGoleiro", QT_TRANSLATE_NOOP("tardomil::TForm1", "Deixar Rastros do Goleiro")},
    {"GBVelocidade", QT_TRANSLATE_NOOP("tardomil::TForm1", "Velocidade de Execução")},
    {"CBPassoAPasso", QT_TRANSLATE_NOOP("tardomil::TForm1", "Execução Passo-a-Passo")},
    {"Label11", QT_TRANSLATE_NOOP("tardomil::TForm1", "Rápido")},
    {"Label10", QT_TRANSLATE_NOOP("tardomil::TForm1", "Lento")},
    {"GroupBox4", QT_TRANSLATE_NOOP("tardomil::TForm1", "Comportamento do Time Adversário")},
    {"CBProtetor", QT_TRANSLATE_NOOP("tardomil::TForm1", "Protetor")},
    {"CBAtaque", QT_TRANSLATE_NOOP("tardomil::TForm1", "Ataque")},
    {"CBAdversario", QT_TRANSLATE_NOOP("tardomil::TForm1", "Movimento Aleatório")},
    {"GBPlan", QT_TRANSLATE_NOOP("tardomil::TForm1", "Planejamento de Rotas")},
    {"CBPlan", QT_TRANSLATE_NOOP("tardomil::TForm1", "Mostrar Rota Planejada")},
    {"CBPoschute", QT_TRANSLATE_NOOP("tardomil::TForm1", "Replanejamento Pós-Chute")},
    {"GroupBox5", QT_TRANSLATE_NOOP("tardomil::TForm1", "Velocidade da Bola")},
    {"Label8", QT_TRANSLATE_NOOP("tardomil::TForm1", "Fraco")},
    {"Label7", QT_TRANSLATE_NOOP("tardomil::TForm1", "Médio")},
    {"Label6", QT_TRANSLATE_NOOP("tardomil::TForm1", "Forte")},
    {"GroupBox6", QT_TRANSLATE_NOOP("tardomil::TForm1", "Goleiro")},
    {"CBGoleiro", QT_TRANSLATE_NOOP("tardomil::TForm1", "Ativar Goleiro")},
    {"GBConfig", QT_TRANSLATE_NOOP("tardomil::TForm1", "Configuração Inicial do Jogo")},
    {"BtnSalvar", QT_TRANSLATE_NOOP("tardomil::TForm1", "Atualizar Campo")},
    {"BtnAbrir", QT_TRANSLATE_NOOP("tardomil::TForm1", "Abrir de um Arquivo")},
    {"Button1", QT_TRANSLATE_NOOP("tardomil::TForm1", "Salvar para Arquivo")},
    {"LabelSintaxe", QT_TRANSLATE_NOOP("tardomil::TForm1", "Sintaxe da Configuração")},
    {"BStart", QT_TRANSLATE_NOOP("tardomil::TForm1", "Iniciar Simulação")},
    {"BtnFim", QT_TRANSLATE_NOOP("tardomil::TForm1", "Fim de Jogo")},
    {"Label1", QT_TRANSLATE_NOOP("tardomil::TForm1", "Timeout (iterações)")},
    {"Label12", QT_TRANSLATE_NOOP("tardomil::TForm1", "Área do Goleiro (espaços)")},
    {"AcaoInspecionarBusca", QT_TRANSLATE_NOOP("tardomil::TForm1", "Inspecionar Busca…")},
    {"AcaoPlanejamento", QT_TRANSLATE_NOOP("tardomil::TForm1", "Planejamento…")},
    {"AcaoExercicios", QT_TRANSLATE_NOOP("tardomil::TForm1", "Exercícios…")},
    {"AcaoSalvarImagemDoCampo", QT_TRANSLATE_NOOP("tardomil::TForm1", "Salvar imagem do campo…")},
    {"AcaoSalvarAnimacao", QT_TRANSLATE_NOOP("tardomil::TForm1", "Salvar animação da partida…")},
};

// The syntax reminder of the configuration format; never read by the program.
const char* const LinhasDaSintaxe[] = {
    QT_TRANSLATE_NOOP("tardomil::TForm1", "(Número de Adversários)"),
    QT_TRANSLATE_NOOP("tardomil::TForm1", "(Robo.X) (Robo.Y)"),
    QT_TRANSLATE_NOOP("tardomil::TForm1", "(Bola.X) (Bola.Y)"),
    QT_TRANSLATE_NOOP("tardomil::TForm1", "(Goleiro.X) (Goleiro.Y)"),
    QT_TRANSLATE_NOOP("tardomil::TForm1", "(Gol.X) (Gol.Y) (Gol.size)"),
    QT_TRANSLATE_NOOP("tardomil::TForm1", "(Adv1.X) (Adv1.Y) (Adv1.Dx) (Adv1.Dy)"),
    "..",
    "..",
    "..",
    QT_TRANSLATE_NOOP("tardomil::TForm1", "(AdvN.X) (AdvN.Y) (AdvN.Dx) "),
    QT_TRANSLATE_NOOP("tardomil::TForm1", "(AdvN.Dy)"),
};

// A caption, whatever kind of control shows it; a label takes its caption's size.
void DefineLegenda(QObject& controle, const QString& texto) {
    // The parameter is a QObject, not a QWidget, because actions are captioned here too and they
    // are not widgets. QAbstractButton covers check boxes, radio buttons and push buttons in one
    // branch. An object of another kind passes through with no caption set, so a new kind of
    // control in Legendas needs its own branch.
    if (auto* grupo = qobject_cast<QGroupBox*>(&controle)) {
        grupo->setTitle(texto);
    } else if (auto* botao = qobject_cast<QAbstractButton*>(&controle)) {
        botao->setText(texto);
    } else if (auto* rotulo = qobject_cast<QLabel*>(&controle)) {
        rotulo->setText(texto);
        // setText alone does not resize a label placed by hand, so a translation longer than the
        // previous text would be cut off.
        rotulo->adjustSize();
    } else if (auto* acao = qobject_cast<QAction*>(&controle)) {
        // Menus show the action's own text, so the field's context menu, which holds the same
        // QAction objects, follows without being touched.
        acao->setText(texto);
    }
}

}  // namespace

// Starts from the source texts each time, not from what the controls show, so it can go from one
// language to another in any order and be repeated freely. It needs the controls and actions in
// place and LigaInspetor already run, because DizPlanejamentoNoCampo uses planejamento_.
void TForm1::Traduz() {
    setWindowTitle(TituloNoIdioma());
    // findChild searches recursively, so a control inside a group box is found by name just like a
    // direct child of the window.
    for (const TLegenda& legenda : Legendas)
        DefineLegenda(*findChild<QObject*>(QString::fromLatin1(legenda.controle)), tr(legenda.texto));
    QStringList sintaxe;
    // The ".." lines are not marked for the catalog; tr() gives back unchanged a text it has no
    // translation for.
    for (const char* linha : LinhasDaSintaxe) sintaxe << tr(linha);
    findChild<QPlainTextEdit*>(QStringLiteral("Memo2"))->setPlainText(sintaxe.join(QLatin1Char('\n')));
    TraduzIdioma();
    // The tooltip is put together from translated text, so without this call it would keep the old
    // language until the planner next changed.
    DizPlanejamentoNoCampo();
}

// Qt sends LanguageChange when a translator is installed or removed. The base class sees the event
// first, and other changes, such as style or activation, leave the texts alone.
void TForm1::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Traduz();
}

}  // namespace tardomil
