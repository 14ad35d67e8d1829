// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as laid out: places, captions, defaults, fonts and tab order.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>

#include "janela_teste.h"
#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/comum/cor_qt.h"

using namespace tardomil;

namespace {

// One row of the layout table. The name is the control's object name, and the rectangle counts
// from the parent's corner, so moving a group leaves its children's rows unchanged.
struct Lugar {
    const char* nome;
    QRect geometria;  // left, top, width, height inside the parent
};

// Every control whose size the layout fixes (labels size themselves to their captions).
const Lugar Lugares[] = {
    {"Panel1", {12, 8, 373, 225}},         {"GroupBox1", {392, 8, 121, 185}},
    {"GroupBox2", {8, 240, 377, 241}},     {"BStart", {392, 200, 121, 41}},
    {"GBConfig", {520, 8, 225, 473}},      {"BtnSobre", {392, 296, 121, 41}},
    {"TimeOutEdit", {392, 368, 121, 21}},  {"SpinEdit1", {392, 416, 121, 22}},
    {"BtnFim", {392, 248, 121, 41}},       {"Panel2", {8, 24, 25, 25}},
    {"Panel3", {8, 56, 25, 25}},           {"Panel4", {8, 88, 25, 25}},
    {"Panel5", {8, 120, 25, 25}},          {"Panel7", {8, 152, 25, 25}},
    {"GroupBox3", {8, 16, 185, 89}},       {"CBRastroBola", {8, 16, 137, 17}},
    {"CBRastroRobo", {8, 32, 145, 17}},    {"CBRastroAdversario", {8, 48, 169, 17}},
    {"CBRastroGoleiro", {8, 64, 169, 17}}, {"GBVelocidade", {200, 16, 169, 81}},
    {"CBPassoAPasso", {8, 16, 145, 17}},   {"ScrollBarVelocidade", {8, 40, 137, 17}},
    {"GroupBox4", {8, 112, 185, 73}},      {"CBProtetor", {8, 16, 97, 17}},
    {"CBAtaque", {8, 32, 97, 17}},         {"CBAdversario", {8, 48, 145, 17}},
    {"GBPlan", {200, 104, 169, 65}},       {"CBPlan", {8, 16, 137, 17}},
    {"CBPoschute", {8, 32, 153, 25}},      {"GroupBox5", {200, 176, 169, 57}},
    {"ScrollBola", {10, 16, 135, 17}},     {"GroupBox6", {8, 192, 185, 41}},
    {"CBGoleiro", {8, 16, 145, 17}},       {"Memo1", {8, 24, 209, 137}},
    {"BtnSalvar", {56, 168, 113, 25}},     {"BtnAbrir", {6, 200, 107, 25}},
    {"Button1", {112, 200, 105, 25}},      {"Memo2", {16, 296, 193, 161}},
};

TEST_F(JanelaPrincipal, CadaControleNoSeuLugar) {
    // The name is added to the message because every row fails on the same line of code.
    for (const Lugar& lugar : Lugares) EXPECT_EQ(Ctrl(lugar.nome).geometry(), lugar.geometria) << lugar.nome;
    // Compares addresses: the field inside Panel1 must be the very object that janela.Campo()
    // returns, not a second one.
    EXPECT_EQ(Ctrl("Panel1").findChild<TCampo*>(), &janela.Campo());
}

// Only the position is fixed for a label. Its size follows from the caption and the font, so the
// test checks that it is wide enough, not an exact width.
struct Rotulo {
    const char* nome;
    QPoint posicao;
    const char* texto;
};

TEST_F(JanelaPrincipal, RotulosNoLugarComSeusTextos) {
    const Rotulo rotulos[] = {
        {"Label2", {39, 28}, "Adversário"},
        {"Label3", {39, 60}, "Robô"},
        {"Label4", {41, 92}, "Gol"},
        {"Label9", {41, 124}, "Goleiro"},
        {"Label5", {40, 156}, "Bola"},
        {"Label11", {8, 64}, "Rápido"},
        {"Label10", {120, 64}, "Lento"},
        {"Label8", {8, 40}, "Fraco"},
        {"Label7", {64, 40}, "Médio"},
        {"Label6", {120, 40}, "Forte"},
        {"Label1", {392, 352}, "Timeout (iterações)"},
        {"Label12", {392, 400}, "Área do Goleiro (espaços)"},
        {"LabelSintaxe", {24, 272}, "Sintaxe da Configuração"},
    };
    for (const Rotulo& rotulo : rotulos) {
        auto& label = Ctrl<QLabel>(rotulo.nome);
        EXPECT_EQ(label.pos(), rotulo.posicao) << rotulo.nome;
        // The captions have accents and are stored as UTF-8 bytes, so they are decoded explicitly
        // before the comparison.
        EXPECT_EQ(label.text(), QString::fromUtf8(rotulo.texto)) << rotulo.nome;
        // sizeHint() is the width that the text needs in the current font; a narrower label would
        // lose its last letters.
        EXPECT_GE(label.width(), label.sizeHint().width()) << rotulo.nome << " corta o texto";
    }
}

TEST_F(JanelaPrincipal, TitulosDosGruposEBotoes) {
    const std::pair<const char*, const char*> grupos[] = {
        {"GroupBox1", "Legenda"},
        {"GroupBox2", "Opções"},
        {"GroupBox3", "Rastros"},
        {"GBVelocidade", "Velocidade de Execução"},
        {"GroupBox4", "Comportamento do Time Adversário"},
        {"GBPlan", "Planejamento de Rotas"},
        {"GroupBox5", "Velocidade da Bola"},
        {"GroupBox6", "Goleiro"},
        {"GBConfig", "Configuração Inicial do Jogo"},
    };
    for (auto [nome, titulo] : grupos) EXPECT_EQ(Ctrl<QGroupBox>(nome).title(), QString::fromUtf8(titulo)) << nome;
    const std::pair<const char*, const char*> botoes[] = {
        {"BStart", "Iniciar Simulação"},  {"BtnFim", "Fim de Jogo"},           {"BtnSobre", "About This"},
        {"BtnSalvar", "Atualizar Campo"}, {"BtnAbrir", "Abrir de um Arquivo"}, {"Button1", "Salvar para Arquivo"},
    };
    // The left side is fetched as QAbstractButton, the common base, since only the caption matters
    // here and not the kind of button.
    for (auto [nome, texto] : botoes) EXPECT_EQ(Ctrl<QAbstractButton>(nome).text(), QString::fromUtf8(texto)) << nome;
}

// A check box with its caption and the state it has before the user touches it. In the table below
// just CBPoschute and CBGoleiro start checked.
struct Opcao {
    const char* nome;
    const char* texto;
    bool marcada;
};

TEST_F(JanelaPrincipal, CaixasDeOpcaoComTextoEValorInicial) {
    const Opcao opcoes[] = {
        {"CBPlan", "Mostrar Rota Planejada", false},
        {"CBPassoAPasso", "Execução Passo-a-Passo", false},
        {"CBRastroRobo", "Deixar Rastros do Robô", false},
        {"CBRastroAdversario", "Deixar Rastros dos Adversários", false},
        {"CBRastroBola", "Deixar Rastros da Bola", false},
        {"CBRastroGoleiro", "Deixar Rastros do Goleiro", false},
        {"CBAdversario", "Movimento Aleatório", false},
        {"CBProtetor", "Protetor", false},
        {"CBAtaque", "Ataque", false},
        {"CBPoschute", "Replanejamento Pós-Chute", true},
        {"CBGoleiro", "Ativar Goleiro", true},
    };
    for (const Opcao& opcao : opcoes) {
        auto& caixa = Ctrl<QCheckBox>(opcao.nome);
        EXPECT_EQ(caixa.text(), QString::fromUtf8(opcao.texto)) << opcao.nome;
        EXPECT_EQ(caixa.isChecked(), opcao.marcada) << opcao.nome;
    }
}

TEST_F(JanelaPrincipal, TextosCabemNosBotoesECaixas) {
    // Walks over the window's real buttons and check boxes instead of a table, so a control added
    // later is checked as well. The object name in the message tells which one is too narrow.
    for (auto* botao : janela.findChildren<QAbstractButton*>())
        EXPECT_LE(LarguraNecessaria(*botao), botao->width()) << botao->objectName().toStdString();
}

TEST_F(JanelaPrincipal, JanelaCriadaComCampoVerdeETimeout30) {
    EXPECT_EQ(ContaCor(clGreen), 375);
    EXPECT_EQ(Ctrl<QLineEdit>("TimeOutEdit").text(), "30");
    EXPECT_TRUE(Ctrl<QPlainTextEdit>("Memo1").toPlainText().isEmpty());
    EXPECT_FALSE(janela.FimDeJogo);
    // The flag is false in a new window although the CBGoleiro box starts checked: building the
    // window does not copy the box into it.
    EXPECT_FALSE(janela.GoleiroAtivo);
}

TEST_F(JanelaPrincipal, BarrasEAreaDoGoleiroComFaixaEValorInicial) {
    auto& velocidade = Ctrl<QScrollBar>("ScrollBarVelocidade");
    EXPECT_EQ(velocidade.orientation(), Qt::Horizontal);
    // Minimum, maximum and value are compared as one tuple. The bar runs from "Rápido" on the left
    // to "Lento" on the right, so 40 is the fast end and 400 the slow one.
    EXPECT_EQ(std::tuple(velocidade.minimum(), velocidade.maximum(), velocidade.value()), std::tuple(40, 400, 200));
    auto& bola = Ctrl<QScrollBar>("ScrollBola");
    // Here the captions run the other way, from "Fraco" at 1 through "Médio" at 2 to "Forte" at 3,
    // so a higher value is a harder ball.
    EXPECT_EQ(std::tuple(bola.minimum(), bola.maximum(), bola.value()), std::tuple(1, 3, 2));
    auto& area = Ctrl<QSpinBox>("SpinEdit1");
    EXPECT_EQ(std::tuple(area.minimum(), area.maximum(), area.value()), std::tuple(1, 20, 4));
    // Reads the same three controls again through Posicao() and the Controle values. Both ways
    // must agree, or one of the values is tied to the wrong widget.
    EXPECT_EQ(janela.Posicao(Controle::ScrollBarVelocidade), 200);
    EXPECT_EQ(janela.Posicao(Controle::ScrollBola), 2);
    EXPECT_EQ(janela.Posicao(Controle::SpinEdit1), 4);
}

TEST_F(JanelaPrincipal, TamanhoFixoSemMaximizarETitulo) {
    EXPECT_EQ(janela.size(), QSize(756, 488));
    // Equal minimum and maximum sizes are what keep the user from resizing the window; the fixed
    // places in the tables above depend on that.
    EXPECT_EQ(janela.minimumSize(), janela.maximumSize());
    EXPECT_FALSE(janela.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(janela.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(janela.windowTitle(), "Tardomil Usando A*");
    // A missing icon would give an empty pixmap, so the size shows that one was loaded.
    EXPECT_EQ(janela.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

TEST_F(JanelaPrincipal, LegendaNasCoresDoCampo) {
    const std::pair<const char*, TColor> amostras[] = {
        {"Panel2", clRed}, {"Panel3", clBlue}, {"Panel4", clBlack}, {"Panel5", clMaroon}, {"Panel7", clWhite}};
    for (auto [nome, cor] : amostras) {
        // Paints the panel into an image, so the test sees the colour on screen and not just a
        // palette entry that a style might ignore.
        const QImage imagem = Ctrl(nome).grab().toImage();
        // (12, 12) is the middle of a panel 25 pixels wide and high, away from any border.
        EXPECT_EQ(imagem.pixelColor(12, 12), CorQt(cor)) << nome;
    }
}

TEST_F(JanelaPrincipal, LembreteDaSintaxeEmVermelhoEDesabilitado) {
    auto& lembrete = Ctrl<QPlainTextEdit>("Memo2");
    EXPECT_FALSE(lembrete.isEnabled());
    // Compared line by line, so a changed line break fails just like a changed word. The space at
    // the end of the line for AdvN.Dx is part of the text.
    EXPECT_EQ(
        lembrete.toPlainText().split('\n'),
        QStringList({"(Número de Adversários)", "(Robo.X) (Robo.Y)", "(Bola.X) (Bola.Y)", "(Goleiro.X) (Goleiro.Y)",
                     "(Gol.X) (Gol.Y) (Gol.size)", "(Adv1.X) (Adv1.Y) (Adv1.Dx) (Adv1.Dy)", "..", "..", "..",
                     "(AdvN.X) (AdvN.Y) (AdvN.Dx) ", "(AdvN.Dy)"}));
    // The reminder is disabled, and Qt draws a disabled widget from the Disabled colour group; a
    // red set for the active group alone would not be seen.
    EXPECT_EQ(lembrete.palette().color(QPalette::Disabled, QPalette::Text), CorQt(clRed));
    EXPECT_EQ(Ctrl<QLabel>("LabelSintaxe").palette().color(QPalette::WindowText), CorQt(clRed));
    // Without wrapping, one line on screen is one line of the configuration, whose fields are told
    // apart by their lines.
    EXPECT_EQ(Ctrl<QPlainTextEdit>("Memo1").lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(JanelaPrincipal, FontesNasAlturasDoLayout) {
    const std::tuple<const char*, int, bool> fontes[] = {{"GroupBox1", 13, false},   {"BStart", 15, false},
                                                         {"LabelSintaxe", 15, true}, {"GroupBox2", 11, false},
                                                         {"Memo1", 11, false},       {"BtnFim", 11, false}};
    for (auto [nome, pixels, negrito] : fontes) {
        const QFont fonte = Ctrl(nome).font();
        // Heights are in pixels. A font set in points would give -1 here, so this also catches a
        // size set in the wrong unit.
        EXPECT_EQ(fonte.pixelSize(), pixels) << nome;
        EXPECT_EQ(fonte.bold(), negrito) << nome;
        // QFontInfo describes the font that was really matched, while QFont holds only the
        // request.
        EXPECT_EQ(QFontInfo(fonte).styleHint(), QFont::SansSerif) << nome;
    }
}

TEST_F(JanelaPrincipal, TabulacaoNaOrdemDoLayout) {
    // The order is not simply top to bottom: CBRastroBola sits above CBRastroRobo (top 16 against
    // 32) yet comes third.
    const QStringList esperada = {"CBRastroRobo",
                                  "CBRastroAdversario",
                                  "CBRastroBola",
                                  "CBRastroGoleiro",
                                  "ScrollBarVelocidade",
                                  "CBPassoAPasso",
                                  "CBAdversario",
                                  "CBProtetor",
                                  "CBAtaque",
                                  "CBPlan",
                                  "CBPoschute",
                                  "ScrollBola",
                                  "CBGoleiro",
                                  "BStart",
                                  "Memo1",
                                  "BtnAbrir",
                                  "BtnSalvar",
                                  "Button1",
                                  "BtnSobre",
                                  "TimeOutEdit",
                                  "SpinEdit1",
                                  "BtnFim"};
    QStringList vista;
    // Starts the walk on the first expected control, wherever it happens to stand in the window's
    // focus chain.
    QWidget* controle = &Ctrl(esperada.first().toLatin1().constData());
    do {
        // The chain also holds widgets that Tab does not stop at, such as labels and groups. Only
        // the expected names that are enabled and accept Tab are collected.
        if (esperada.contains(controle->objectName()) && controle->focusPolicy() & Qt::TabFocus &&
            controle->isEnabled())
            vista << controle->objectName();
        // The focus chain is a ring. If an expected control is missing or refuses Tab, the list
        // never fills up, and coming back to the first one is what ends the loop; the comparison
        // then shows the gap.
        controle = controle->nextInFocusChain();
    } while (vista.size() < esperada.size() && controle->objectName() != esperada.first());
    EXPECT_EQ(vista, esperada);
}

}  // namespace
