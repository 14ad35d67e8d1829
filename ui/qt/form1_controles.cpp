// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: every control at its place, with its caption and default.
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

QGroupBox* CriaGrupo(QWidget* pai, const char* nome, int esquerda, int topo, int largura, int altura,
                     const QString& titulo) {
    auto* grupo = Cria<QGroupBox>(pai, nome, esquerda, topo, largura, altura);
    grupo->setTitle(titulo);
    return grupo;
}

QPushButton* CriaBotao(QWidget* pai, const char* nome, int esquerda, int topo, int largura, int altura,
                       const QString& texto) {
    auto* botao = Cria<QPushButton>(pai, nome, esquerda, topo, largura, altura);
    botao->setText(texto);
    return botao;
}

// Named, with the range and the position the options table gives the control.
TBarraDeRolagem* CriaBarra(QWidget* pai, Controle controle, int esquerda, int topo, int largura) {
    const TNoControle& faixa = ControleDaTabela(controle);
    auto* barra = Cria<TBarraDeRolagem>(pai, std::string(faixa.Nome).c_str(), esquerda, topo, largura, 17);
    barra->setRange(faixa.Minimo, faixa.Maximo);
    barra->setSingleStep(1);
    barra->setPageStep(1);
    barra->setValue(faixa.Padrao);
    return barra;
}

void CriaAmostra(QWidget* legenda, const char* painel, int topo, TColor cor, const char* rotulo, int esquerdaRotulo,
                 const QString& texto) {
    auto* amostra = Cria<QFrame>(legenda, painel, 8, topo, 25, 25);
    amostra->setFrameStyle(QFrame::Panel | QFrame::Raised);
    amostra->setAutoFillBackground(true);
    DefineCor(amostra, QPalette::Window, CorQt(cor));
    CriaRotulo(legenda, rotulo, esquerdaRotulo, topo + 4, texto);
}

// The syntax reminder of the configuration format; never read by the program.
const QStringList LinhasDaSintaxe = {
    QStringLiteral("(Número de Adversários)"),
    QStringLiteral("(Robo.X) (Robo.Y)"),
    QStringLiteral("(Bola.X) (Bola.Y)"),
    QStringLiteral("(Goleiro.X) (Goleiro.Y)"),
    QStringLiteral("(Gol.X) (Gol.Y) (Gol.size)"),
    QStringLiteral("(Adv1.X) (Adv1.Y) (Adv1.Dx) (Adv1.Dy)"),
    QStringLiteral(".."),
    QStringLiteral(".."),
    QStringLiteral(".."),
    QStringLiteral("(AdvN.X) (AdvN.Y) (AdvN.Dx) "),
    QStringLiteral("(AdvN.Dy)"),
};

// Where Tab goes next, control after control.
const char* const OrdemDeTabulacao[] = {
    "CBRastroRobo",  "CBRastroAdversario", "CBRastroBola", "CBRastroGoleiro", "ScrollBarVelocidade",
    "CBPassoAPasso", "CBAdversario",       "CBProtetor",   "CBAtaque",        "CBPlan",
    "CBPoschute",    "ScrollBola",         "CBGoleiro",    "BStart",          "Memo1",
    "Memo2",         "BtnAbrir",           "BtnSalvar",    "Button1",         "BtnSobre",
    "TimeOutEdit",   "SpinEdit1",          "BtnFim",
};

}  // namespace

QCheckBox* TForm1::CriaCaixa(QWidget* grupo, Caixa caixa, int topo, int largura, int altura, const QString& texto) {
    const TNaCaixa& daTabela = CaixaDaTabela(caixa);
    auto* controle = Cria<QCheckBox>(grupo, std::string(daTabela.Nome).c_str(), 8, topo, largura, altura);
    controle->setText(texto);
    controle->setChecked(daTabela.Padrao);
    caixas_[caixa] = controle;
    return controle;
}

void TForm1::CriaControles() {
    auto* painel = Cria<QWidget>(this, "Panel1", 12, 8, 373, 225);
    campo_ = new TCampo(painel);
    CriaLegenda();
    CriaOpcoes();
    CriaConfiguracao();
    CriaBotoes();
    OrdenaTabulacao();
}

void TForm1::CriaLegenda() {
    auto* legenda = CriaGrupo(this, "GroupBox1", 392, 8, 121, 185, QStringLiteral("Legenda"));
    legenda->setFont(Fonte(13));
    CriaAmostra(legenda, "Panel2", 24, clRed, "Label2", 39, QStringLiteral("Adversário"));
    CriaAmostra(legenda, "Panel3", 56, clBlue, "Label3", 39, QStringLiteral("Robô"));
    CriaAmostra(legenda, "Panel4", 88, clBlack, "Label4", 41, QStringLiteral("Gol"));
    CriaAmostra(legenda, "Panel5", 120, clMaroon, "Label9", 41, QStringLiteral("Goleiro"));
    CriaAmostra(legenda, "Panel7", 152, clWhite, "Label5", 40, QStringLiteral("Bola"));
}

void TForm1::CriaOpcoes() {
    auto* opcoes = CriaGrupo(this, "GroupBox2", 8, 240, 377, 241, QStringLiteral("Opções"));

    auto* rastros = CriaGrupo(opcoes, "GroupBox3", 8, 16, 185, 89, QStringLiteral("Rastros"));
    CriaCaixa(rastros, Caixa::CBRastroBola, 16, 137, 17, QStringLiteral("Deixar Rastros da Bola"));
    CriaCaixa(rastros, Caixa::CBRastroRobo, 32, 145, 17, QStringLiteral("Deixar Rastros do Robô"));
    CriaCaixa(rastros, Caixa::CBRastroAdversario, 48, 169, 17, QStringLiteral("Deixar Rastros dos Adversários"));
    CriaCaixa(rastros, Caixa::CBRastroGoleiro, 64, 169, 17, QStringLiteral("Deixar Rastros do Goleiro"));

    auto* velocidade = CriaGrupo(opcoes, "GBVelocidade", 200, 16, 169, 81, QStringLiteral("Velocidade de Execução"));
    CriaCaixa(velocidade, Caixa::CBPassoAPasso, 16, 145, 17, QStringLiteral("Execução Passo-a-Passo"));
    ScrollBarVelocidade = CriaBarra(velocidade, Controle::ScrollBarVelocidade, 8, 40, 137);
    CriaRotulo(velocidade, "Label11", 8, 64, QStringLiteral("Rápido"));
    CriaRotulo(velocidade, "Label10", 120, 64, QStringLiteral("Lento"));

    auto* comportamento =
        CriaGrupo(opcoes, "GroupBox4", 8, 112, 185, 73, QStringLiteral("Comportamento do Time Adversário"));
    CriaCaixa(comportamento, Caixa::CBProtetor, 16, 97, 17, QStringLiteral("Protetor"));
    CriaCaixa(comportamento, Caixa::CBAtaque, 32, 97, 17, QStringLiteral("Ataque"));
    CriaCaixa(comportamento, Caixa::CBAdversario, 48, 145, 17, QStringLiteral("Movimento Aleatório"));

    auto* planejamento = CriaGrupo(opcoes, "GBPlan", 200, 104, 169, 65, QStringLiteral("Planejamento de Rotas"));
    CriaCaixa(planejamento, Caixa::CBPlan, 16, 137, 17, QStringLiteral("Mostrar Rota Planejada"));
    CriaCaixa(planejamento, Caixa::CBPoschute, 32, 153, 25, QStringLiteral("Replanejamento Pós-Chute"));

    auto* bola = CriaGrupo(opcoes, "GroupBox5", 200, 176, 169, 57, QStringLiteral("Velocidade da Bola"));
    ScrollBola = CriaBarra(bola, Controle::ScrollBola, 10, 16, 135);
    CriaRotulo(bola, "Label8", 8, 40, QStringLiteral("Fraco"));
    CriaRotulo(bola, "Label7", 64, 40, QStringLiteral("Médio"));
    CriaRotulo(bola, "Label6", 120, 40, QStringLiteral("Forte"));

    auto* goleiro = CriaGrupo(opcoes, "GroupBox6", 8, 192, 185, 41, QStringLiteral("Goleiro"));
    CriaCaixa(goleiro, Caixa::CBGoleiro, 16, 145, 17, QStringLiteral("Ativar Goleiro"));
}

void TForm1::CriaConfiguracao() {
    auto* config = CriaGrupo(this, "GBConfig", 520, 8, 225, 473, QStringLiteral("Configuração Inicial do Jogo"));

    Memo1 = Cria<QPlainTextEdit>(config, "Memo1", 8, 24, 209, 137);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab and Shift+Tab move along the window's controls; a tab typed into the
    // configuration would only break its numbers.
    Memo1->setTabChangesFocus(true);

    Liga(CriaBotao(config, "BtnSalvar", 56, 168, 113, 25, QStringLiteral("Atualizar Campo")), &TForm1::BtnSalvarClick);
    Liga(CriaBotao(config, "BtnAbrir", 6, 200, 107, 25, QStringLiteral("Abrir de um Arquivo")), &TForm1::BtnAbrirClick);
    Liga(CriaBotao(config, "Button1", 112, 200, 105, 25, QStringLiteral("Salvar para Arquivo")), &TForm1::Button1Click);

    auto* sintaxe = Cria<QLabel>(config, "LabelSintaxe", 24, 272, 170, 16);
    sintaxe->setText(QStringLiteral("Sintaxe da Configuração"));
    sintaxe->setFont(Fonte(15, true));
    sintaxe->adjustSize();  // a bold caption a little wider than the layout's box
    DefineCor(sintaxe, QPalette::WindowText, CorQt(clRed));

    auto* lembrete = Cria<QPlainTextEdit>(config, "Memo2", 16, 296, 193, 161);
    lembrete->setPlainText(LinhasDaSintaxe.join(QLatin1Char('\n')));
    lembrete->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lembrete->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette paleta = lembrete->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::Text, CorQt(clRed));
    lembrete->setPalette(paleta);
    lembrete->setEnabled(false);
}

void TForm1::CriaBotoes() {
    auto* iniciar = CriaBotao(this, "BStart", 392, 200, 121, 41, QStringLiteral("Iniciar Simulação"));
    iniciar->setFont(Fonte(15));
    Liga(iniciar, &TForm1::BStartClick);
    Liga(CriaBotao(this, "BtnSobre", 392, 296, 121, 41, QStringLiteral("About This")), &TForm1::BtnSobreClick);
    Liga(CriaBotao(this, "BtnFim", 392, 248, 121, 41, QStringLiteral("Fim de Jogo")), &TForm1::BtnFimClick);

    CriaRotulo(this, "Label1", 392, 352, QStringLiteral("Timeout (iterações)"));
    TimeOutEdit = Cria<QLineEdit>(this, "TimeOutEdit", 392, 368, 121, 21);
    CriaRotulo(this, "Label12", 392, 400, QStringLiteral("Área do Goleiro (espaços)"));
    const TNoControle& area = ControleDaTabela(Controle::SpinEdit1);
    SpinEdit1 = Cria<TCampoNumerico>(this, std::string(area.Nome).c_str(), 392, 416, 121, 22);
    SpinEdit1->setRange(area.Minimo, area.Maximo);
    SpinEdit1->setValue(area.Padrao);
}

void TForm1::OrdenaTabulacao() {
    QWidget* anterior = nullptr;
    for (const char* nome : OrdemDeTabulacao) {
        auto* controle = findChild<QWidget*>(QString::fromLatin1(nome));
        if (anterior) setTabOrder(anterior, controle);
        anterior = controle;
    }
}

}  // namespace tardomil
