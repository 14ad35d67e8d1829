// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: every control at its place, with its default (the
// captions are form1_textos.cpp's).
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "simulation/tabela_de_opcoes.h"
#include "ui/qt/barra_de_rolagem.h"
#include "ui/qt/campo.h"
#include "ui/qt/campo_numerico.h"
#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/controles.h"
#include "ui/qt/form1.h"

namespace tardomil {

namespace {

// Named, with the range and the position the options table gives the control.
TBarraDeRolagem* CriaBarra(QWidget* pai, Controle controle, int esquerda, int topo, int largura) {
    const TNoControle& faixa = ControleDaTabela(controle);
    // The temporary string lives until the end of this statement, so the pointer to its characters
    // is good only during the call.
    auto* barra = Cria<TBarraDeRolagem>(pai, std::string(faixa.Nome).c_str(), esquerda, topo, largura, 17);
    // The range goes in before the position, so that the default is set against the limits it
    // belongs to.
    barra->setRange(faixa.Minimo, faixa.Maximo);
    barra->setSingleStep(1);
    // A page is as short as a single step, so neither way of stepping skips a position.
    barra->setPageStep(1);
    barra->setValue(faixa.Padrao);
    return barra;
}

// One row of the legend: a raised square in the field's colour and its caption to the right. The
// names only identify the widgets here; the caption's words are given later, by Traduz.
void CriaAmostra(QWidget* legenda, const char* painel, int topo, TColor cor, const char* rotulo, int esquerdaRotulo) {
    auto* amostra = Cria<QFrame>(legenda, painel, 8, topo, 25, 25);
    amostra->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Without this the frame would not fill its own background, and the Window colour set next
    // would not show.
    amostra->setAutoFillBackground(true);
    DefineCor(amostra, QPalette::Window, CorQt(cor));
    CriaRotulo(legenda, rotulo, esquerdaRotulo, topo + 4);
}

// Where Tab goes next, control after control.
const char* const OrdemDeTabulacao[] = {
    "CBRastroRobo",  "CBRastroAdversario", "CBRastroBola", "CBRastroGoleiro", "ScrollBarVelocidade",
    "CBPassoAPasso", "CBAdversario",       "CBProtetor",   "CBAtaque",        "CBPlan",
    "CBPoschute",    "ScrollBola",         "CBGoleiro",    "BStart",          "Memo1",
    "Memo2",         "BtnAbrir",           "BtnSalvar",    "Button1",         "BtnSobre",
    "TimeOutEdit",   "SpinEdit1",          "BtnFim",
};

}  // namespace

// Also enters the box in caixas_, where Marcada looks it up with at(), which throws for a box that
// was never made. GuardaOrigem asks for each box the options table holds, so a box added to the
// table needs a call to this method too.
QCheckBox* TForm1::CriaCaixa(QWidget* grupo, Caixa caixa, int topo, int largura, int altura) {
    const TNaCaixa& daTabela = CaixaDaTabela(caixa);
    auto* controle = Cria<QCheckBox>(grupo, std::string(daTabela.Nome).c_str(), 8, topo, largura, altura);
    controle->setChecked(daTabela.Padrao);
    caixas_[caixa] = controle;
    return controle;
}

// Builds the whole window at fixed positions, which suit its fixed size of 756 by 488. It has to
// run before the constructor's other steps: they look up the field's menu, set captions and fill
// TimeOutEdit, all made here. The tab order comes last because it finds the controls by name.
void TForm1::CriaControles() {
    auto* painel = Cria<QWidget>(this, "Panel1", 12, 8, 373, 225);
    campo_ = new TCampo(painel);
    CriaLegenda();
    CriaOpcoes();
    CriaConfiguracao();
    CriaBotoes();
    OrdenaTabulacao();
}

// Rows are 32 pixels apart. The numbers in the names do not follow the rows (Panel5 goes with
// Label9, Panel7 with Label5), so pair a colour with its caption by the call, not by the number.
void TForm1::CriaLegenda() {
    auto* legenda = Cria<QGroupBox>(this, "GroupBox1", 392, 8, 121, 185);
    legenda->setFont(Fonte(13));
    CriaAmostra(legenda, "Panel2", 24, clRed, "Label2", 39);
    CriaAmostra(legenda, "Panel3", 56, clBlue, "Label3", 39);
    CriaAmostra(legenda, "Panel4", 88, clBlack, "Label4", 41);
    CriaAmostra(legenda, "Panel5", 120, clMaroon, "Label9", 41);
    CriaAmostra(legenda, "Panel7", 152, clWhite, "Label5", 40);
}

// Positions are relative to the group that holds the control, not to the window: GBVelocidade, at
// 200, 16 inside a group at 8, 240, stands at 208, 256 in the window. Moving a group therefore
// moves all it holds.
void TForm1::CriaOpcoes() {
    auto* opcoes = Cria<QGroupBox>(this, "GroupBox2", 8, 240, 377, 241);

    auto* rastros = Cria<QGroupBox>(opcoes, "GroupBox3", 8, 16, 185, 89);
    CriaCaixa(rastros, Caixa::CBRastroBola, 16, 137, 17);
    CriaCaixa(rastros, Caixa::CBRastroRobo, 32, 145, 17);
    CriaCaixa(rastros, Caixa::CBRastroAdversario, 48, 169, 17);
    CriaCaixa(rastros, Caixa::CBRastroGoleiro, 64, 169, 17);

    auto* velocidade = Cria<QGroupBox>(opcoes, "GBVelocidade", 200, 16, 169, 81);
    CriaCaixa(velocidade, Caixa::CBPassoAPasso, 16, 145, 17);
    // Kept in a member because Posicao reads its value for the logic; the two captions below stand
    // near its ends.
    ScrollBarVelocidade = CriaBarra(velocidade, Controle::ScrollBarVelocidade, 8, 40, 137);
    CriaRotulo(velocidade, "Label11", 8, 64);
    CriaRotulo(velocidade, "Label10", 120, 64);

    auto* comportamento = Cria<QGroupBox>(opcoes, "GroupBox4", 8, 112, 185, 73);
    CriaCaixa(comportamento, Caixa::CBProtetor, 16, 97, 17);
    CriaCaixa(comportamento, Caixa::CBAtaque, 32, 97, 17);
    CriaCaixa(comportamento, Caixa::CBAdversario, 48, 145, 17);

    auto* planejamento = Cria<QGroupBox>(opcoes, "GBPlan", 200, 104, 169, 65);
    CriaCaixa(planejamento, Caixa::CBPlan, 16, 137, 17);
    CriaCaixa(planejamento, Caixa::CBPoschute, 32, 153, 25);

    auto* bola = Cria<QGroupBox>(opcoes, "GroupBox5", 200, 176, 169, 57);
    ScrollBola = CriaBarra(bola, Controle::ScrollBola, 10, 16, 135);
    CriaRotulo(bola, "Label8", 8, 40);
    CriaRotulo(bola, "Label7", 64, 40);
    CriaRotulo(bola, "Label6", 120, 40);

    auto* goleiro = Cria<QGroupBox>(opcoes, "GroupBox6", 8, 192, 185, 41);
    CriaCaixa(goleiro, Caixa::CBGoleiro, 16, 145, 17);
}

// Memo1 is the text that LinhasConfiguracao hands to the logic and that the file handlers load and
// save. Memo2 below it is only a reminder to read, and nothing typed can reach it.
void TForm1::CriaConfiguracao() {
    auto* config = Cria<QGroupBox>(this, "GBConfig", 520, 8, 225, 473);

    Memo1 = Cria<QPlainTextEdit>(config, "Memo1", 8, 24, 209, 137);
    // A long line scrolls sideways instead of wrapping, so one row on the screen is one line of
    // the configuration.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab and Shift+Tab move along the window's controls; a tab typed into the
    // configuration would only break its numbers.
    Memo1->setTabChangesFocus(true);

    // Despite its name, BtnSalvar opens no file dialog: it runs a command on the window with the
    // record for field updates. Button1 is the one that asks for a file and writes Memo1 to it.
    Liga(Cria<QPushButton>(config, "BtnSalvar", 56, 168, 113, 25), &TForm1::BtnSalvarClick);
    Liga(Cria<QPushButton>(config, "BtnAbrir", 6, 200, 107, 25), &TForm1::BtnAbrirClick);
    Liga(Cria<QPushButton>(config, "Button1", 112, 200, 105, 25), &TForm1::Button1Click);

    // A bold caption a little wider than the layout's box: it takes its caption's size.
    auto* sintaxe = Cria<QLabel>(config, "LabelSintaxe", 24, 272, 170, 16);
    sintaxe->setFont(Fonte(15, true));
    DefineCor(sintaxe, QPalette::WindowText, CorQt(clRed));

    auto* lembrete = Cria<QPlainTextEdit>(config, "Memo2", 16, 296, 193, 161);
    lembrete->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lembrete->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette paleta = lembrete->palette();
    // The box is disabled below and so drawn with the Disabled colours; giving red to the three
    // groups keeps the text red in any state.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::Text, CorQt(clRed));
    lembrete->setPalette(paleta);
    // Disabled, it takes no typing and Tab passes over it, although it has a place in
    // OrdemDeTabulacao.
    lembrete->setEnabled(false);
}

void TForm1::CriaBotoes() {
    auto* iniciar = Cria<QPushButton>(this, "BStart", 392, 200, 121, 41);
    iniciar->setFont(Fonte(15));
    Liga(iniciar, &TForm1::BStartClick);
    auto* sobre = Cria<QPushButton>(this, "BtnSobre", 392, 296, 121, 41);
    sobre->setText(QStringLiteral("About This"));  // in English whatever the language
    Liga(sobre, &TForm1::BtnSobreClick);
    Liga(Cria<QPushButton>(this, "BtnFim", 392, 248, 121, 41), &TForm1::BtnFimClick);

    CriaRotulo(this, "Label1", 392, 352);
    // Left empty here; FormCreate writes the table's default into it afterwards. TextoTimeout
    // hands over the text just as typed, with no check in this window.
    TimeOutEdit = Cria<QLineEdit>(this, "TimeOutEdit", 392, 368, 121, 21);
    CriaRotulo(this, "Label12", 392, 400);
    const TNoControle& area = ControleDaTabela(Controle::SpinEdit1);
    SpinEdit1 = Cria<TCampoNumerico>(this, std::string(area.Nome).c_str(), 392, 416, 121, 22);
    // Limits before value, as for the scroll bars; Posicao reads this field through ValorAtual.
    SpinEdit1->setRange(area.Minimo, area.Maximo);
    SpinEdit1->setValue(area.Padrao);
}

// Links each control to the one before it in the list, so 23 names make 22 links and the first
// name only starts the chain. The names must match those given when the controls were made:
// findChild returns null for an unknown one, so a renamed control must be renamed in the list too.
void TForm1::OrdenaTabulacao() {
    QWidget* anterior = nullptr;
    for (const char* nome : OrdemDeTabulacao) {
        auto* controle = findChild<QWidget*>(QString::fromLatin1(nome));
        if (anterior) setTabOrder(anterior, controle);
        anterior = controle;
    }
}

}  // namespace tardomil
