// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include "inspecao/comparacao_busca.h"

namespace tardomil {

// "Comparar": the scene of the inspector's chosen search, searched by each planner
// compared, side by side on fields drawn as the inspector's, with the margin for the
// picks off the field: the picks as heat on one scale for all, with its key, the route
// with its waits, and for the planner without time the cell where its route meets an
// opponent. Each field grows with the window.
class TComparaPlanejadores : public QDialog {
public:
    TComparaPlanejadores(TComparacaoBusca comparacao, QWidget* pai);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // Its own copy: the inspector's record may move on while the dialog is open.
    TComparacaoBusca comparacao_;
    bool dimensionado_ = false;
};

}  // namespace tardomil
