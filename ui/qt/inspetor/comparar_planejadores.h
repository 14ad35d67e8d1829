// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include "inspecao/comparacao_busca.h"
#include "simulation/registro_partida.h"

namespace tardomil {

// "Comparar": the scene of the inspector's chosen search, searched by each planner
// compared, side by side on small fields: the picks as a heat view, the route as a
// line, and for the planner without time the cell where its route meets an opponent.
class TComparaPlanejadores : public QDialog {
public:
    TComparaPlanejadores(TComparacaoBusca comparacao, TCenaRegistrada cena, QWidget* pai);

private:
    // Its own copies: the inspector's record may move on while the dialog is open.
    TComparacaoBusca comparacao_;
    TCenaRegistrada cena_;
};

}  // namespace tardomil
