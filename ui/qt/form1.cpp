#include "ui/qt/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QThread>
#include <QTime>

#include "janela/comando.h"
#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"
#include "ui/qt/aplicacao.h"
#include "ui/qt/arquivo_configuracao.h"
#include "ui/qt/campo.h"
#include "ui/qt/dialogos.h"
#include "ui/qt/form2.h"
#include "ui/qt/inspetor_busca.h"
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
    form2_ = std::make_unique<TForm2>();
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
    if (fecharAoTerminar_) close();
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
    ExecutaComando(*this, [&] { GravaArquivoDeConfiguracao(*arquivo, LinhasConfiguracao()); });
}

void TForm1::BtnFimClick() { FimDeJogo = true; }

void TForm1::BtnSobreClick() { form2_->exec(); }

void TForm1::closeEvent(QCloseEvent* evento) {
    if (!partidaEmCurso_) {
        evento->accept();
        return;
    }
    // The match is deep in this window's call stack: stop it as "Fim de Jogo"
    // does and close once it has returned.
    FimDeJogo = true;
    fecharAoTerminar_ = true;
    evento->ignore();
}

// --- What the logic uses ---

void TForm1::PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) { campo_->Pinta(X, Y, cor); }

void TForm1::Mensagem(const std::string& texto) { MostraMensagemModal(this, QString::fromStdString(texto)); }

void TForm1::CaixaDeErro(const std::string& texto) {
    MostraMensagemModal(this, QString::fromStdString(texto), QMessageBox::Critical);
}

void TForm1::ProcessaEventos() { QCoreApplication::processEvents(); }

void TForm1::Sleep(uint32_t milissegundos) { QThread::msleep(milissegundos); }

uint32_t TForm1::RelogioMs() { return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay()); }

bool TForm1::Marcada(Caixa caixa) { return caixas_.at(caixa)->isChecked(); }

int32_t TForm1::Posicao(Controle controle) {
    switch (controle) {
        case Controle::ScrollBarVelocidade: return ScrollBarVelocidade->value();
        case Controle::ScrollBola: return ScrollBola->value();
        case Controle::SpinEdit1: {
            // What is written now, even while the user is still typing it.
            bool inteiro = false;
            const int valor = SpinEdit1->cleanText().toInt(&inteiro);
            return inteiro ? valor : SpinEdit1->minimum();
        }
    }
    return 0;
}

std::string TForm1::TextoTimeout() { return TimeOutEdit->text().toStdString(); }

std::vector<std::string> TForm1::LinhasConfiguracao() { return DivideLinhas(Memo1->toPlainText().toStdString()); }

}  // namespace tardomil
