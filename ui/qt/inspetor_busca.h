// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "inspecao/modelo_inspetor.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSplitter;
class QTableView;

namespace tardomil {

class TCampoInspetor;
class TGraficoEscolhas;
class TSinaisDoRegistro;
class TTabelaDeTextos;

// "Inspetor da Busca": the A* search of each cycle of the latest match, pick by pick
// and layer by layer, as the model tells it. Non-modal; it follows a running match as
// the record grows, redrawing only while it is shown, and keeps the match once it has
// ended.
class TInspetorBusca : public QWidget {
    Q_OBJECT

public:
    // The player's speeds, in picks a second; one more step on the slider plays
    // "até o fim", as fast as the window redraws.
    static constexpr int EscolhasPorSegundoMinimo = 1;
    static constexpr int EscolhasPorSegundoMaximo = 50;

    explicit TInspetorBusca(TSinaisDoRegistro& sinais);
    ~TInspetorBusca() override;

    TModeloInspetor& Modelo() { return modelo_; }
    // The player's interval between picks, in milliseconds.
    int IntervaloDoReprodutor() const { return reproducao_.interval(); }
    bool Reproduzindo() const { return reproducao_.isActive(); }

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    QWidget* CriaTabelaECiclos();
    QWidget* CriaCampoEReprodutor();
    QWidget* CriaListas();
    QWidget* CriaBarraDoReprodutor();
    void CriaTeclas();
    void PoeNoTamanhoInicial();

    // The record grew or a new run began.
    void RegistroMudou();
    // Shows what the model says now.
    void Mostra();
    void MostraListas();
    void MostraMouse();
    void EscolheBusca(int32_t busca);
    void EscolhePasso(int32_t escolha);
    void MudaCamada(int32_t passo);
    void AlternaReproducao();
    void PoeVelocidade(int posicao);

    TSinaisDoRegistro& sinais_;
    TModeloInspetor modelo_;
    bool pendente_ = true;
    int64_t execucaoMostrada_ = -1;
    int32_t mouseX_ = -1000;
    int32_t mouseY_ = -1000;
    QTimer reproducao_;

    QSplitter* divisoes_ = nullptr;
    TTabelaDeTextos* ciclos_ = nullptr;
    QTableView* tabela_ = nullptr;
    QLabel* explicacaoDaTabela_ = nullptr;
    TGraficoEscolhas* grafico_ = nullptr;
    TCampoInspetor* campo_ = nullptr;
    QCheckBox* calor_ = nullptr;
    QCheckBox* rotaFinal_ = nullptr;
    QCheckBox* fixaCamada_ = nullptr;
    QSlider* tempo_ = nullptr;
    QLabel* rotuloTempo_ = nullptr;
    QLabel* resumo_ = nullptr;
    QWidget* botoes_ = nullptr;
    QSlider* escolha_ = nullptr;
    QLabel* explicacao_ = nullptr;
    QLabel* rotuloEscolha_ = nullptr;
    QPushButton* reproduzir_ = nullptr;
    QSlider* velocidade_ = nullptr;
    QLabel* rotuloVelocidade_ = nullptr;
    QLabel* mouse_ = nullptr;
    TTabelaDeTextos* abertos_ = nullptr;
    TTabelaDeTextos* candidatos_ = nullptr;
    TTabelaDeTextos* recusas_ = nullptr;
};

}  // namespace tardomil
