// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <map>
#include <optional>

#include "arquivos.h"
#include "janela_observada.h"
#include "mao.h"
#include "sorteio.h"
#include "vigia.h"

class QFileDialog;
class QMessageBox;

namespace tardomil {

class TForm2;

// Random user actions on the program's real windows, for a given time: clicks on
// every control, typing, keys, the wheel, file dialogs answered with typed names,
// message boxes and the about window answered, close requests. After each action
// it checks what must always hold, and it checks the promises made to the user: a
// "Fim de Jogo" or a close request during a match is honoured.
class TMacaco {
public:
    struct TOpcoes {
        int segundos = 60;
        uint32_t semente = 1;
        QString pasta;     // the monkey's own folder
        QString exemplos;  // the example scenarios, copied into it
    };

    explicit TMacaco(const TOpcoes& opcoes);
    ~TMacaco();

    // Runs until the time is up and the last window has closed; the exit status:
    // 0 when every check held.
    int Executa();

private:
    // One turn: the next action, in whatever event loop is running now.
    void Vez();
    void AcompanhaPartida();
    void AgeNaJanela();
    void AgeImpaciente();
    void ClicaDuranteAPausa();
    void RespondePopup(QWidget& popup);
    void RespondeModal(QWidget& modal);
    void RespondeMensagem(QMessageBox& caixa);
    void RespondeArquivo(QFileDialog& dialogo);
    void RespondeSobre(TForm2& sobre);
    void AoPausar(uint32_t milissegundos);
    void AoPedirFechamento();
    void Encerra();

    // Actions on the main window.
    void ClicaEm(QWidget& controle, QPoint ponto, TMao::Entrega entrega = TMao::Entrega::Agora);
    void ClicaEmAlgo();
    void ClicaNoBotao(const char* nome);
    void EscreveConfiguracao();
    void EditaConfiguracao();
    void EscreveNaLinha(const char* nome, const QString& texto);
    void TeclaSolta();
    void RodaSobreAlgo();
    void ArrastaVelocidade();
    void PedeFechamento(TMao::Entrega entrega);

    // What must always hold, and the promises.
    void ConfereInvariantes();
    void ConfereCampoVisivel();
    void ConferePromessas();
    void Falha(const QString& texto);
    void TrocaJanelaFechada();
    void NovaJanela();

    void Anota(const QString& acao);
    QWidget& Controle(const char* nome);
    QPoint PontoEm(const QWidget& controle);
    void Relata() const;

    TOpcoes opcoes_;
    TSorteio sorteio_;
    TArquivos arquivos_;
    TDiario diario_;
    TVigia vigia_;
    TMao mao_;
    QPointer<TJanelaObservada> janela_;
    QObject contexto_;  // the monkey's turns are due while it lives
    QElapsedTimer relogio_;
    int profundidade_ = 0;  // turns running inside another turn's action
    bool encerrando_ = false;

    // The match in progress as the monkey sees it.
    bool emPartida_ = false;
    int pausas_ = 0;                         // frame pauses since the program started
    std::optional<int> paradaPedidaEm_;      // pause count when "Fim de Jogo" was given
    bool fechamentoPedido_ = false;          // a close request that got through, not yet honoured
    std::optional<int> fechamentoPedidoEm_;  // pause count when asked during a match
    int vezesOciosaComPedido_ = 0;

    // Counts for the report.
    long acoes_ = 0;
    int partidas_ = 0;
    int paradas_ = 0;
    int janelasFechadas_ = 0;
    int falhas_ = 0;
    std::map<QString, int> mensagens_;
    std::map<QString, int> feitos_;
};

}  // namespace tardomil
