// SPDX-License-Identifier: GPL-3.0-or-later
#include "macaco.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "ui/qt/campo.h"
#include "ui/qt/comum/ajustes.h"
#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/pastas.h"

namespace tardomil {

namespace {

constexpr std::chrono::seconds LimiteSemResposta{120};
// A stop or a close request given during a match is honoured before the match
// has paused for more frames than the step animation still had to show.
constexpr int PausasAteParar = 2;

const TColor CoresDoCampo[] = {clGreen, clBlue, clRed,    clWhite,  clBlack, clMaroon,
                               clLime,  clAqua, clPurple, clSilver, clOlive};

bool CorDoCampo(TColor cor) {
    return std::find(std::begin(CoresDoCampo), std::end(CoresDoCampo), cor) != std::end(CoresDoCampo);
}

}  // namespace

TMacaco::TMacaco(const TOpcoes& opcoes)
    : opcoes_(opcoes),
      sorteio_(opcoes.semente),
      arquivos_(opcoes.pasta, opcoes.exemplos, sorteio_),
      vigia_(diario_, LimiteSemResposta) {
    // The dialogs start in the monkey's folder, so that no name it types can land
    // among the program's own examples.
    LembraPastaDosDialogos(QDir(opcoes.pasta).filePath(QStringLiteral("vazio.txt")));
}

TMacaco::~TMacaco() { delete janela_.data(); }

int TMacaco::Executa() {
    QApplication::setQuitOnLastWindowClosed(false);
    relogio_.start();
    NovaJanela();
    QTimer::singleShot(0, &contexto_, [this] { Vez(); });
    QApplication::exec();
    if (!TAjustes::Arquivo().startsWith(opcoes_.pasta))
        Falha(QStringLiteral("as configurações do programa não ficaram na pasta do macaco"));
    Relata();
    return falhas_ == 0 ? 0 : 1;
}

void TMacaco::Vez() {
    vigia_.Bate();
    // The next turn is due before this one acts: an action whose input is handled
    // at once (the test input runs the pending events) still gets turns inside it.
    QTimer::singleShot(sorteio_.Entre(1, 30), &contexto_, [this] { Vez(); });
    ++profundidade_;
    AcompanhaPartida();
    ConferePromessas();
    ConfereInvariantes();
    if (relogio_.hasExpired(static_cast<qint64>(opcoes_.segundos) * 1000)) encerrando_ = true;

    if (QWidget* popup = QApplication::activePopupWidget()) {
        RespondePopup(*popup);
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        if (encerrando_ || !sorteio_.Chance(0.35))
            RespondeModal(*modal);
        else
            AgeImpaciente();
    } else if (!janela_->isVisible()) {
        if (profundidade_ == 1) TrocaJanelaFechada();
    } else if (encerrando_) {
        Encerra();
    } else if (profundidade_ <= 3) {
        AgeNaJanela();
    }
    --profundidade_;
}

void TMacaco::AcompanhaPartida() {
    const bool agora = janela_->PartidaEmCurso();
    if (agora && !emPartida_) ++partidas_;
    if (!agora && emPartida_ && paradaPedidaEm_) ++paradas_;
    if (!agora) {
        paradaPedidaEm_.reset();
        fechamentoPedidoEm_.reset();
    }
    emPartida_ = agora;
}

void TMacaco::AoPausar(uint32_t milissegundos) {
    vigia_.Bate();
    // The frames' pauses; the random opponents' short waits do not count.
    if (milissegundos >= 200) ++pausas_;
    AcompanhaPartida();
    ConferePromessas();
    if (encerrando_) {
        ClicaEm(Controle("BtnFim"), PontoEm(Controle("BtnFim")), TMao::Entrega::NaFila);
        return;
    }
    // Someone clicking as the pause begins: the click waits in the queue.
    if (sorteio_.Chance(0.15)) ClicaDuranteAPausa();
}

void TMacaco::AoPedirFechamento() {
    fechamentoPedido_ = true;
    if (emPartida_ && !fechamentoPedidoEm_) fechamentoPedidoEm_ = pausas_;
}

void TMacaco::ConferePromessas() {
    const auto pausasDesde = [this](const std::optional<int>& desde) { return desde ? pausas_ - *desde : 0; };
    if (emPartida_ && pausasDesde(paradaPedidaEm_) > PausasAteParar) {
        Falha(QStringLiteral("\"Fim de Jogo\" dado durante a partida não a parou"));
        paradaPedidaEm_.reset();
    }
    if (emPartida_ && pausasDesde(fechamentoPedidoEm_) > PausasAteParar) {
        Falha(QStringLiteral("o pedido de fechar a janela durante a partida não a parou"));
        fechamentoPedidoEm_.reset();
    }
    const bool ociosa = !emPartida_ && !QApplication::activeModalWidget() && janela_->isVisible();
    vezesOciosaComPedido_ = fechamentoPedido_ && ociosa ? vezesOciosaComPedido_ + 1 : 0;
    if (vezesOciosaComPedido_ > 3) {
        Falha(QStringLiteral("o pedido de fechar a janela foi esquecido: ela continua aberta"));
        fechamentoPedido_ = false;
    }
}

void TMacaco::ConfereInvariantes() {
    if (janela_->size() != QSize(756, 488))
        Falha(QStringLiteral("área cliente de %1 x %2").arg(janela_->width()).arg(janela_->height()));
    const TCampo& campo = janela_->Campo();
    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y)
            if (!CorDoCampo(campo.Cor(x, y))) Falha(QStringLiteral("célula %1,%2 com cor estranha").arg(x).arg(y));
    if (sorteio_.Chance(0.05)) ConfereCampoVisivel();
}

void TMacaco::ConfereCampoVisivel() {
    TCampo& campo = janela_->Campo();
    if (campo.size() != QSize(TJanela::Colunas * TCampo::LadoCelula, TJanela::Linhas * TCampo::LadoCelula))
        Falha(QStringLiteral("o campo mudou de tamanho"));
    const QImage imagem = campo.grab().toImage();
    int erradas = 0;
    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y)
            erradas += imagem.pixelColor(TCampo::Retangulo(x, y).center()) != CorQt(campo.Cor(x, y));
    if (erradas > 0) Falha(QStringLiteral("%1 das 375 células mostram outra cor que a sua").arg(erradas));
}

void TMacaco::Falha(const QString& texto) {
    ++falhas_;
    std::fprintf(stderr, "macaco: FALHA após %ld ações (semente %u): %s\nÚltimas ações:\n%s", acoes_, opcoes_.semente,
                 qPrintable(texto), diario_.Ultimas().c_str());
}

void TMacaco::TrocaJanelaFechada() {
    if (!fechamentoPedido_) Falha(QStringLiteral("a janela fechou sem que ninguém pedisse"));
    ++janelasFechadas_;
    Anota(QStringLiteral("a janela fechou; outra se abre"));
    // Gone before the next one exists, as the program has one main window at a time.
    // No handler of it is running: this turn comes straight from the event loop.
    delete janela_.data();
    NovaJanela();
}

void TMacaco::NovaJanela() {
    janela_ = new TJanelaObservada([this](uint32_t milissegundos) { AoPausar(milissegundos); });
    janela_->show();
    emPartida_ = false;
    paradaPedidaEm_.reset();
    fechamentoPedidoEm_.reset();
    fechamentoPedido_ = false;
}

void TMacaco::Encerra() {
    if (janela_->PartidaEmCurso()) {
        ClicaNoBotao("BtnFim");
    } else if (profundidade_ == 1) {
        Anota(QStringLiteral("fim do tempo"));
        QApplication::quit();
    }
}

void TMacaco::Anota(const QString& acao) {
    ++acoes_;
    ++feitos_[acao.section(QLatin1Char(':'), 0, 0)];
    diario_.Anota(QStringLiteral("[%1] %2").arg(acoes_).arg(acao));
}

void TMacaco::Relata() const {
    std::printf(
        "macaco: semente %u, %d s, %ld ações, %d partidas (%d paradas com \"Fim de Jogo\"), %d janelas fechadas "
        "a pedido, %d falhas\n",
        opcoes_.semente, opcoes_.segundos, acoes_, partidas_, paradas_, janelasFechadas_, falhas_);
    for (const auto& [mensagem, vezes] : mensagens_) std::printf("  mensagem %5d x %s\n", vezes, qPrintable(mensagem));
    for (const auto& [acao, vezes] : feitos_) std::printf("  ação     %5d x %s\n", vezes, qPrintable(acao));
}

}  // namespace tardomil
