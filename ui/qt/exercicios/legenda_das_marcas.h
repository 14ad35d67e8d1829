// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <vector>

#include "exercicios/vista_questao.h"

class QVBoxLayout;

namespace tardomil {

// What each kind of mark on the field means, for the kinds a view uses: the mark drawn
// on a cell of the field's green, and its meaning (LegendaDaMarca).
class TLegendaDasMarcas : public QWidget {
    Q_OBJECT

public:
    explicit TLegendaDasMarcas(QWidget* pai = nullptr);

    void PoeMarcas(const std::vector<TMarcaCampo>& marcas);
    // The meanings shown, in order.
    QStringList Textos() const;

private:
    QVBoxLayout* linhas_;
};

}  // namespace tardomil
