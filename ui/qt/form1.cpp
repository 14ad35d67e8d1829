#include "ui/qt/form1.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <algorithm>

#include "janela/comando.h"
#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"
#include "ui/qt/aplicacao.h"
#include "ui/qt/arquivo_configuracao.h"
#include "ui/qt/barra_de_rolagem.h"
#include "ui/qt/campo.h"
#include "ui/qt/campo_numerico.h"
#include "ui/qt/dialogos.h"
#include "ui/qt/form2.h"
#include "ui/qt/inspetor_busca.h"
#include "ui/qt/texto_exato.h"
#include "ui/qt/vigia_de_fechamento.h"
#include "world/texto_configuracao.h"

namespace tardomil {

TForm1::TForm1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(TituloDaAplicacao);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(756, 488);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    CriaControles();
    LigaInspetor();
    FormCreate();
    form2_ = std::make_unique<TForm2>(this);
    vigia_ = std::make_unique<TVigiaDeFechamento>(*this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    TimeOutEdit->setText(QStringLiteral("30"));
    LimpaCampo();
}

// --- Handlers ---

void TForm1::BStartClick() {
    // A press during a match would nest a second match inside the first one's
    // event processing; the running match goes on instead.
    if (partidaEmCurso_) return;
    partidaEmCurso_ = true;
    OpcoesPartida opcoes;
    opcoes.Registro = registro_.get();
    tardomil::BStartClick(*this, opcoes);
    partidaEmCurso_ = false;
}

void TForm1::BtnSalvarClick() { tardomil::BtnSalvarClick(*this, RegistroDaAtualizacao()); }

void TForm1::BtnAbrirClick() {
    const std::optional<QString> arquivo = EscolheArquivoParaAbrir(this);
    if (!arquivo) return;
    Memo1->clear();
    ExecutaComando(*this, [&] {
        Memo1->setPlainText(LeArquivoDeConfiguracao(*arquivo));
        AtualizarCampo(*this, RegistroDaAtualizacao());
    });
}

void TForm1::Button1Click() {
    const std::optional<QString> arquivo = EscolheArquivoParaSalvar(this);
    if (!arquivo) return;
    ExecutaComando(*this, [&] { GravaArquivoDeConfiguracao(*arquivo, TextoExato(*Memo1)); });
}

void TForm1::BtnFimClick() { FimDeJogo = true; }

void TForm1::BtnSobreClick() { form2_->exec(); }

void TForm1::closeEvent(QCloseEvent* evento) {
    if (!partidaEmCurso_ && !QApplication::activeModalWidget()) {
        evento->accept();
        return;
    }
    // The match or a modal box is deep in this window's call stack: stop the
    // match as "Fim de Jogo" does and close once everything has returned.
    FimDeJogo = true;
    fecharAoTerminar_ = true;
    evento->ignore();
}

void TForm1::Liga(QPushButton* botao, void (TForm1::*tratador)()) {
    connect(botao, &QPushButton::clicked, this, [this, tratador] {
        (this->*tratador)();
        FechaSePedido();
    });
}

void TForm1::FechaSePedido() {
    if (fecharAoTerminar_ && !partidaEmCurso_ && !QApplication::activeModalWidget()) close();
}

// --- What the logic uses ---

void TForm1::PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) { campo_->Pinta(X, Y, cor); }

// Input the user gave before a box opens (a click on "Fim de Jogo" during a pause)
// reaches its control first, so that it still counts: once the box is up, Qt would
// drop it as input to a blocked window.
void TForm1::Mensagem(const std::string& texto) {
    ProcessaEventos();
    MostraMensagemModal(this, QString::fromStdString(texto));
}

void TForm1::CaixaDeErro(const std::string& texto) {
    ProcessaEventos();
    MostraMensagemModal(this, QString::fromStdString(texto), QMessageBox::Critical);
}

void TForm1::ProcessaEventos() { QCoreApplication::processEvents(); }

namespace {

// How often a pause puts the window's picture back on the screen.
constexpr qint64 IntervaloDeRepinturaMs = 40;

}  // namespace

void TForm1::Sleep(uint32_t milissegundos) {
    // Clicks and keys wait for the match's own event processing, but a window
    // uncovered during a long pause must not stay blank until then.
    const QDeadlineTimer fim(static_cast<qint64>(milissegundos));
    for (;;) {
        Repinta();
        const qint64 resta = fim.remainingTime();
        if (resta <= 0) break;
        QThread::msleep(static_cast<unsigned long>(std::min(resta, IntervaloDeRepinturaMs)));
    }
}

void TForm1::Repinta() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (QBackingStore* imagem = backingStore(); imagem && isVisible()) imagem->flush(QRegion(rect()));
}

uint32_t TForm1::RelogioMs() { return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay()); }

bool TForm1::Marcada(Caixa caixa) { return caixas_.at(caixa)->isChecked(); }

int32_t TForm1::Posicao(Controle controle) {
    switch (controle) {
        case Controle::ScrollBarVelocidade: return ScrollBarVelocidade->value();
        case Controle::ScrollBola: return ScrollBola->value();
        case Controle::SpinEdit1: return SpinEdit1->ValorAtual();
    }
    return 0;
}

std::string TForm1::TextoTimeout() { return TimeOutEdit->text().toStdString(); }

std::vector<std::string> TForm1::LinhasConfiguracao() { return DivideLinhas(TextoExato(*Memo1).toStdString()); }

}  // namespace tardomil
