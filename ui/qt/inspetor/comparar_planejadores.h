// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <vector>

#include "inspecao/comparacao_busca.h"

class QGroupBox;
class QLabel;

namespace tardomil {

class TEscalaDoCalor;
class TFraseFixa;

// "Comparar": the scene of the inspector's chosen search, searched by each planner
// compared, side by side on fields drawn as the inspector's, with the margin for the
// picks off the field: the picks as heat on one scale for all, with its key, the route
// with its waits, and for the planner without time the cell where its route meets an
// opponent. Each field grows with the window.
class TComparaPlanejadores : public QDialog {
    Q_OBJECT

public:
    TComparaPlanejadores(TComparacaoBusca comparacao, QWidget* pai);

protected:
    void showEvent(QShowEvent* evento) override;
    // Its names and sentences written again in another language.
    void changeEvent(QEvent* evento) override;

private:
    void MostraTextos();

    // Its own copy: the inspector's record may move on while the dialog is open.
    TComparacaoBusca comparacao_;
    bool dimensionado_ = false;
    QLabel* manhattan_ = nullptr;
    TEscalaDoCalor* escala_ = nullptr;
    // One of each for each planner, in the comparison's order.
    std::vector<QGroupBox*> grupos_;
    std::vector<TFraseFixa*> descricoes_;
    std::vector<TFraseFixa*> frases_;
};

}  // namespace tardomil
