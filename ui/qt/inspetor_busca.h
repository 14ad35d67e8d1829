#pragma once
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "simulation/registro_partida.h"
#include "ui/qt/modelo_inspetor.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSplitter;
class QTableWidget;

namespace tardomil {

class TCampoInspetor;
class TGraficoEscolhas;

// "Inspetor da Busca": the A* search of each cycle of the latest match, pick by pick
// and layer by layer. Non-modal; it follows a running match as the record grows,
// redrawing only while it is shown, and keeps the match once it has ended.
class TInspetorBusca : public QWidget {
    Q_OBJECT

public:
    explicit TInspetorBusca(TRegistroPartida& registro);
    ~TInspetorBusca() override;

    TModeloInspetor& Modelo() { return modelo_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    QWidget* CriaTabelaECiclos();
    QWidget* CriaCampoEReprodutor();
    QWidget* CriaListas();
    QWidget* CriaBarraDoReprodutor();
    void PoeNoTamanhoInicial();

    // The record grew or a new run began.
    void RegistroMudou();
    // Shows what the model says now.
    void Mostra();
    void MostraListas();
    void MostraMouse();
    void EscolhePasso(int32_t escolha);
    void AlternaReproducao();

    TRegistroPartida& registro_;
    TModeloInspetor modelo_;
    bool pendente_ = true;
    int64_t execucaoMostrada_ = -1;
    int32_t linhasMostradas_ = 0;
    int32_t mouseX_ = -1;
    int32_t mouseY_ = -1;
    QTimer reproducao_;

    QSplitter* divisoes_ = nullptr;
    QTableWidget* tabela_ = nullptr;
    TGraficoEscolhas* grafico_ = nullptr;
    TCampoInspetor* campo_ = nullptr;
    QCheckBox* calor_ = nullptr;
    QSlider* tempo_ = nullptr;
    QLabel* rotuloTempo_ = nullptr;
    QLabel* resumo_ = nullptr;
    QWidget* botoes_ = nullptr;
    QSlider* escolha_ = nullptr;
    QLabel* rotuloEscolha_ = nullptr;
    QPushButton* reproduzir_ = nullptr;
    QLabel* mouse_ = nullptr;
    QTableWidget* abertos_ = nullptr;
    QTableWidget* candidatos_ = nullptr;
};

}  // namespace tardomil
