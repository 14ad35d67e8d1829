// SPDX-License-Identifier: GPL-3.0-or-later
// What the monkey does to the main window when no modal window is up.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <functional>

#include "macaco.h"
#include "textos.h"

namespace tardomil {

namespace {

// Every kind of key a person presses in this window.
struct TTecla {
    int codigo;
    Qt::KeyboardModifiers modificadores;
    // UTF-8, decoded when the key is sent; empty for keys that type no character.
    const char* texto;
};

// Shared by the loose key presses and the edits of the configuration. The last entry carries text
// with no known key code.
const std::vector<TTecla> Teclas = {
    {Qt::Key_Tab, Qt::NoModifier, "\t"},  {Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {Qt::Key_Left, Qt::NoModifier, ""},   {Qt::Key_Right, Qt::NoModifier, ""},
    {Qt::Key_Up, Qt::NoModifier, ""},     {Qt::Key_Down, Qt::NoModifier, ""},
    {Qt::Key_PageUp, Qt::NoModifier, ""}, {Qt::Key_PageDown, Qt::NoModifier, ""},
    {Qt::Key_Home, Qt::NoModifier, ""},   {Qt::Key_End, Qt::NoModifier, ""},
    {Qt::Key_Space, Qt::NoModifier, " "}, {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Escape, Qt::NoModifier, ""}, {Qt::Key_Backspace, Qt::NoModifier, ""},
    {Qt::Key_Delete, Qt::NoModifier, ""}, {Qt::Key_5, Qt::NoModifier, "5"},
    {Qt::Key_Minus, Qt::NoModifier, "-"}, {Qt::Key_A, Qt::NoModifier, "a"},
    {Qt::Key_A, Qt::ControlModifier, ""}, {Qt::Key_Z, Qt::ControlModifier, ""},
    {Qt::Key_X, Qt::ControlModifier, ""}, {Qt::Key_V, Qt::ControlModifier, ""},
    {Qt::Key_F1, Qt::NoModifier, ""},     {Qt::Key_unknown, Qt::NoModifier, "\xC3\xA9"},
};

}  // namespace

// Finds a child by its object name at any depth. A missing one aborts the run through qFatal, so
// callers get a reference and need no null check, but renaming a control in the window means
// renaming it here.
QWidget& TMacaco::Controle(const char* nome) {
    auto* controle = janela_->findChild<QWidget*>(QString::fromLatin1(nome));
    if (!controle) qFatal("macaco: controle ausente: %s", nome);
    return *controle;
}

// Points run from 0 to width - 1 and height - 1. The max keeps the range valid for a control of
// size 0, which yields (0, 0).
QPoint TMacaco::PontoEm(const QWidget& controle) {
    return {sorteio_.Entre(0, std::max(0, controle.width() - 1)),
            sorteio_.Entre(0, std::max(0, controle.height() - 1))};
}

// Clicks, and when the click is on "Fim de Jogo" during a match, opens the promise that
// ConferePromessas later checks: the match must stop within a few pauses.
void TMacaco::ClicaEm(QWidget& controle, QPoint ponto, TMao::Entrega entrega) {
    QPointer<QWidget> alvo(&controle);
    // A click on a child of the button counts as a click on the button itself.
    const bool noFim = alvo->objectName() == QLatin1String("BtnFim") ||
                       (alvo->parentWidget() && alvo->parentWidget()->objectName() == QLatin1String("BtnFim"));
    // A click that reaches the window: queued ones always count, since a click made
    // before a message box opened must not be lost to it.
    const bool chega = entrega == TMao::Entrega::NaFila || !QApplication::activeModalWidget();
    // Read before the click, because handling it can run further turns that update emPartida_.
    const bool duranteAPartida = emPartida_;
    // Marked before delivery, and only for the first request, so that clicking again does not push
    // the deadline back. With pausas_ at 10, the promise is broken if the match is still running
    // at 13.
    if (noFim && chega && duranteAPartida && !paradaPedidaEm_) paradaPedidaEm_ = pausas_;
    mao_.Clica(*alvo, ponto, entrega);
    // Input delivered at once has been handled by now, so either the match is over or FimDeJogo is
    // set. A queued click has not arrived yet and cannot be judged here.
    if (noFim && chega && duranteAPartida && entrega == TMao::Entrega::Agora && janela_->PartidaEmCurso() &&
        !janela_->FimDeJogo)
        Falha(QStringLiteral("o clique em \"Fim de Jogo\" não chegou à partida"));
}

// Takes one action drawn by weight, apart from a 1 in 500 chance of asking the window to close.
void TMacaco::AgeNaJanela() {
    if (sorteio_.Chance(0.002)) return PedeFechamento(TMao::Entrega::Agora);
    const bool partida = emPartida_;
    struct TAcao {
        int peso;
        std::function<void()> faz;
    };
    // Weights total 83 when idle and 77 during a match, so BStart is pressed 8 times in 83 when
    // idle but 1 in 77 while a match runs.
    const std::vector<TAcao> acoes = {
        {30, [this] { ClicaEmAlgo(); }},
        {partida ? 1 : 8, [this] { ClicaNoBotao("BStart"); }},
        {partida ? 2 : 1, [this] { ClicaNoBotao("BtnFim"); }},
        {3, [this] { ClicaNoBotao("BtnSalvar"); }},
        {3, [this] { ClicaNoBotao("BtnAbrir"); }},
        {2, [this] { ClicaNoBotao("Button1"); }},
        {2, [this] { ClicaNoBotao("BtnSobre"); }},
        {6, [this] { EscreveConfiguracao(); }},
        {4, [this] { EditaConfiguracao(); }},
        {4, [this] { EscreveNaLinha("TimeOutEdit", TextoDeTimeout(sorteio_)); }},
        {3, [this] { EscreveNaLinha("SpinEdit1", TextoDeArea(sorteio_)); }},
        {10, [this] { TeclaSolta(); }},
        {4, [this] { RodaSobreAlgo(); }},
        {3, [this] { ArrastaVelocidade(); }},
    };
    int total = 0;
    for (const TAcao& acao : acoes) total += acao.peso;
    // Drawing from 1, not 0, gives each action exactly its weight. Idle, a draw of 40 goes to 10,
    // 2, 1 and then -2, which picks BtnSalvar.
    int sorteado = sorteio_.Entre(1, total);
    for (const TAcao& acao : acoes) {
        sorteado -= acao.peso;
        if (sorteado <= 0) return acao.faz();
    }
}

void TMacaco::ClicaEmAlgo() {
    const QList<QWidget*> controles = janela_->findChildren<QWidget*>();
    QWidget* controle = controles.at(sorteio_.Entre(0, static_cast<int>(controles.size()) - 1));
    // Hidden controls are skipped without a note, so such a turn adds nothing to the action count.
    if (!controle->isVisible()) return;
    Anota(QStringLiteral("clica: %1 (%2)").arg(controle->objectName(), controle->metaObject()->className()));
    ClicaEm(*controle, PontoEm(*controle));
}

void TMacaco::ClicaNoBotao(const char* nome) {
    Anota(QStringLiteral("clica no botão: %1").arg(QLatin1String(nome)));
    QWidget& botao = Controle(nome);
    ClicaEm(botao, QPoint(botao.width() / 2, botao.height() / 2));
}

// Called by AoPausar as a pause begins. All its input is queued, so it is handled by the event
// loop after this call returns.
void TMacaco::ClicaDuranteAPausa() {
    const int escolha = sorteio_.Entre(1, 100);
    if (escolha <= 5) return PedeFechamento(TMao::Entrega::NaFila);
    static const std::vector<const char*> caixas = {
        "CBRastroRobo", "CBRastroAdversario", "CBRastroBola", "CBRastroGoleiro", "CBPassoAPasso", "CBAdversario",
        "CBProtetor",   "CBAtaque",           "CBPlan",       "CBPoschute",      "CBGoleiro"};
    static const std::vector<const char*> outros = {"ScrollBarVelocidade", "ScrollBola", "BtnSobre", "BtnSalvar",
                                                    "SpinEdit1"};
    // Of 100 draws, 5 ask to close, 25 press "Fim de Jogo", 50 go to the check boxes and 20 to the
    // other controls.
    const char* nome = escolha <= 30 ? "BtnFim" : escolha <= 80 ? sorteio_.Um(caixas) : sorteio_.Um(outros);
    Anota(QStringLiteral("clica durante a pausa: %1").arg(QLatin1String(nome)));
    QWidget& controle = Controle(nome);
    ClicaEm(controle, QPoint(controle.width() / 2, controle.height() / 2), TMao::Entrega::NaFila);
}

void TMacaco::EscreveConfiguracao() {
    const bool valida = sorteio_.Chance(0.7);
    const QString texto = valida ? ConfiguracaoValida(sorteio_) : ConfiguracaoQuebrada(sorteio_);
    // Guarded, because the input sent below can run other turns, after which the control may be
    // gone.
    QPointer<QWidget> memo(&Controle("Memo1"));
    // Long texts are always pasted rather than typed key by key; shorter ones are pasted 30% of
    // the time.
    const bool colando = texto.size() > 300 || sorteio_.Chance(0.3);
    // Anota tallies by the text before the first colon, so pasted, typed, valid and broken are
    // counted apart while the varying length stays out of the key.
    Anota(QStringLiteral("%1 configuração %2: %3 caracteres")
              .arg(colando ? QStringLiteral("cola") : QStringLiteral("digita"),
                   valida ? QStringLiteral("válida") : QStringLiteral("quebrada"))
              .arg(texto.size()));
    ClicaEm(*memo, PontoEm(*memo));
    // The click itself may have let a message box open, and the keys must not go on to a window
    // behind it.
    if (!memo || QApplication::activeModalWidget()) return;
    // Selects everything, so the new text replaces the old instead of joining it.
    mao_.Tecla(*memo, Qt::Key_A, Qt::ControlModifier);
    if (colando) {
        QGuiApplication::clipboard()->setText(texto);
        mao_.Tecla(*memo, Qt::Key_V, Qt::ControlModifier);
    } else {
        mao_.Digita(*memo, texto);
    }
    if (memo && sorteio_.Chance(0.5)) ClicaNoBotao("BtnSalvar");
}

void TMacaco::EditaConfiguracao() {
    QPointer<QWidget> memo(&Controle("Memo1"));
    const int teclas = sorteio_.Entre(1, 8);
    Anota(QStringLiteral("edita a configuração: %1 teclas").arg(teclas));
    ClicaEm(*memo, PontoEm(*memo));
    static const std::vector<const char*> pedacos = {"1", "2", "7", " ", "\n", "-", "x", "  ", "\t", "12 5"};
    // Tested before every key, since any of them may lead to a modal window or to the loss of the
    // control.
    for (int i = 0; i < teclas && memo && !QApplication::activeModalWidget(); ++i) {
        if (sorteio_.Chance(0.4)) {
            const TTecla& tecla = sorteio_.Um(Teclas);
            mao_.Tecla(*memo, tecla.codigo, tecla.modificadores, QString::fromUtf8(tecla.texto));
        } else {
            mao_.Digita(*memo, QString::fromUtf8(sorteio_.Um(pedacos)));
        }
    }
}

void TMacaco::EscreveNaLinha(const char* nome, const QString& texto) {
    Anota(QStringLiteral("escreve: %1 = \"%2\"").arg(QLatin1String(nome), texto.left(40)));
    QPointer<QWidget> linha(&Controle(nome));
    ClicaEm(*linha, QPoint(sorteio_.Entre(2, linha->width() / 2), linha->height() / 2));
    if (!linha || QApplication::activeModalWidget()) return;
    mao_.Tecla(*linha, Qt::Key_A, Qt::ControlModifier);
    mao_.Digita(*linha, texto);
    if (!linha || QApplication::activeModalWidget()) return;
    // Half the time Return ends the entry, a quarter of the time Tab does, and otherwise the text
    // is left with neither.
    if (sorteio_.Chance(0.5))
        mao_.Tecla(*linha, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    else if (sorteio_.Chance(0.5))
        mao_.Tecla(*linha, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
}

void TMacaco::TeclaSolta() {
    const TTecla& tecla = sorteio_.Um(Teclas);
    QWidget* foco = QApplication::focusWidget();
    Anota(QStringLiteral("tecla: %1 em %2").arg(tecla.codigo, 0, 16).arg(foco ? foco->objectName() : QString()));
    // Sent to the window whatever has the focus; the focused control is only noted in the log.
    mao_.Tecla(*janela_, tecla.codigo, tecla.modificadores, QString::fromUtf8(tecla.texto));
}

void TMacaco::RodaSobreAlgo() {
    const QList<QWidget*> controles = janela_->findChildren<QWidget*>();
    QWidget* controle = controles.at(sorteio_.Entre(0, static_cast<int>(controles.size()) - 1));
    if (!controle->isVisible()) return;
    // Qt counts wheel angles in eighths of a degree, 120 to a notch, so this is up to three
    // notches either way, and 0 is possible too.
    const int angulo = 120 * sorteio_.Entre(-3, 3);
    Anota(QStringLiteral("roda: %1 sobre %2").arg(angulo).arg(controle->objectName()));
    mao_.Roda(*controle, PontoEm(*controle), angulo);
}

void TMacaco::ArrastaVelocidade() {
    auto& barra = static_cast<QScrollBar&>(Controle("ScrollBarVelocidade"));
    // Filled from the bar's current state so that the style can tell where the handle and its
    // groove are now.
    QStyleOptionSlider opcao;
    opcao.initFrom(&barra);
    opcao.subControls = QStyle::SC_All;
    opcao.orientation = Qt::Horizontal;
    opcao.minimum = barra.minimum();
    opcao.maximum = barra.maximum();
    opcao.sliderPosition = opcao.sliderValue = barra.value();
    opcao.singleStep = barra.singleStep();
    opcao.pageStep = barra.pageStep();
    const QRect alca = barra.style()->subControlRect(QStyle::CC_ScrollBar, &opcao, QStyle::SC_ScrollBarSlider, &barra);
    const QRect trilho =
        barra.style()->subControlRect(QStyle::CC_ScrollBar, &opcao, QStyle::SC_ScrollBarGroove, &barra);
    // Mostly toward "Rápido", so that matches do not crawl.
    const int valor = sorteio_.Chance(0.8) ? sorteio_.Entre(40, 70) : sorteio_.Entre(40, 400);
    // Maps the value to the handle's centre, which travels the groove's width less the handle's.
    // With a groove from 16, 200 wide, a handle of 20 and a range of 40 to 400, value 220 gives 16
    // + 10 + 180 * 180 / 360 = 116. The range must not be empty.
    const int alvo = trilho.left() + alca.width() / 2 +
                     (valor - barra.minimum()) * (trilho.width() - alca.width()) / (barra.maximum() - barra.minimum());
    Anota(QStringLiteral("arrasta a velocidade: para %1").arg(valor));
    mao_.Arrasta(barra, alca.center(), QPoint(alvo, alca.center().y()));
}

void TMacaco::PedeFechamento(TMao::Entrega entrega) {
    Anota(QStringLiteral("pede para fechar a janela%1")
              .arg(entrega == TMao::Entrega::NaFila ? QStringLiteral(" (na fila)") : QString()));
    // The callback records the request; without that mark TrocaJanelaFechada would report the
    // closing as one nobody asked for.
    mao_.PedeFechamento(*janela_, entrega, [this] { AoPedirFechamento(); });
}

}  // namespace tardomil
