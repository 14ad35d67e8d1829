// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "inspecao/modelo_inspetor.h"
#include "ui/qt/comum/textos_traduzidos.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSplitter;
class QTableView;

namespace tardomil {

class TCampoInspetor;
class TFraseFixa;
class TGraficoEscolhas;
class TJanelaPlanejamento;
class TSinaisDoRegistro;
class TTabelaDeTextos;
class TTeclasDoReprodutor;

// "Inspetor da Busca": the A* search of each cycle of the latest match, pick by pick
// and layer by layer, as the model tells it; the model's player says where each button,
// key and tick leads, and the window redraws what the model says has changed. Non-modal;
// it follows a running match as the record grows, redrawing only while it is shown, and
// keeps the match once it has ended.
//
// Three columns side by side, each of its own width: the searches (table and chart),
// the field with the player, and the lists with the legend. Every text that changes
// under a control keeps a fixed number of lines, so that nothing moves as it changes.
class TInspetorBusca : public QWidget {
    Q_OBJECT

public:
    // With "Planejamento", whose choice the header and "Comparar" follow and which its
    // button opens.
    explicit TInspetorBusca(TSinaisDoRegistro& sinais, TJanelaPlanejamento* planejamento = nullptr);
    ~TInspetorBusca() override;

    TModeloInspetor& Modelo() { return modelo_; }
    // The timer that calls the player's ticks: its wait in milliseconds, and whether it runs.
    int IntervaloDoReprodutor() const { return reproducao_.interval(); }
    bool Reproduzindo() const { return reproducao_.isActive(); }

signals:
    // "Criar exercício": an exercise about the search shown, from the pick it stands at.
    void ExercicioPedido(int32_t busca, int32_t escolha);

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    // Another language: its own texts, and the model's sentences made again.
    void changeEvent(QEvent* evento) override;

private:
    // Sets a widget's texts now and again whenever the language changes.
    void Traduz(std::function<void()> poeTextos);
    QWidget* CriaBuscas();
    QWidget* CriaCampoEReprodutor();
    QWidget* CriaListas();
    QWidget* CriaReprodutor();
    QWidget* CriaVelocidade();
    QWidget* CriaVerificacao();
    void PoeNoTamanhoInicial();

    // The record grew or a new run began.
    void RegistroMudou();
    // Has the model do what the user asked, then shows what that changed.
    template <typename Acao>
    void Faz(Acao acao) {
        acao(modelo_);
        Mostra();
    }
    void Executa(ComandoDoReprodutor comando);
    // Shows what the model says has changed since the last time.
    void Mostra();
    void MostraBuscas();
    void MostraBusca();
    void MostraVerificacao();
    void MostraEscolha();
    void MostraCamada();
    void MostraReproducao();
    // "Reproduzir", or "Pausar" while playing.
    QString TextoDeReproduzir() const;
    void MostraApontada();

    TSinaisDoRegistro& sinais_;
    TJanelaPlanejamento* planejamento_;
    TModeloInspetor modelo_;
    TTextosTraduzidos textos_;
    TIdioma idiomaDoModelo_ = IdiomaAtual();
    bool pendente_ = true;
    bool primeiraVez_ = true;
    // While the window itself moves the table's row, the row's change is no choice.
    bool mostrandoBusca_ = false;
    int64_t execucaoMostrada_ = -1;
    QTimer reproducao_;
    TTeclasDoReprodutor* teclas_ = nullptr;

    QSplitter* divisoes_ = nullptr;
    TTabelaDeTextos* ciclos_ = nullptr;
    QTableView* tabela_ = nullptr;
    TFraseFixa* explicacaoDaTabela_ = nullptr;
    TFraseFixa* planejador_ = nullptr;
    TGraficoEscolhas* grafico_ = nullptr;
    TCampoInspetor* campo_ = nullptr;
    QCheckBox* calor_ = nullptr;
    QCheckBox* rotaFinal_ = nullptr;
    QCheckBox* fixaCamada_ = nullptr;
    QSlider* tempo_ = nullptr;
    QLabel* rotuloTempo_ = nullptr;
    TFraseFixa* resumo_ = nullptr;
    QWidget* botoes_ = nullptr;
    QSlider* escolha_ = nullptr;
    TFraseFixa* explicacao_ = nullptr;
    TFraseFixa* rotuloEscolha_ = nullptr;
    TFraseFixa* achado_ = nullptr;
    TFraseFixa* resumoDaVerificacao_ = nullptr;
    QPushButton* proximoAchado_ = nullptr;
    QPushButton* reproduzir_ = nullptr;
    QSlider* velocidade_ = nullptr;
    QLabel* rotuloVelocidade_ = nullptr;
    TFraseFixa* celula_ = nullptr;
    TTabelaDeTextos* abertos_ = nullptr;
    TTabelaDeTextos* candidatos_ = nullptr;
    TTabelaDeTextos* recusas_ = nullptr;
};

}  // namespace tardomil
