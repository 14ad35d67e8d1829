// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChartView>
#include <cstdint>
#include <functional>
#include <vector>

#include "inspecao/modelo_inspetor.h"

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

namespace tardomil {

// Picks per search over the match, one bar each, coloured by how the search ended
// (a bar never thinner than a click needs). A click on a bar chooses that search.
class TGraficoEscolhas : public QChartView {
    Q_OBJECT

public:
    TGraficoEscolhas(const TModeloInspetor& modelo, QWidget* pai);

    // Catches up with the model's searches; starts over after a new run.
    void Sincroniza(bool novaExecucao);
    // Marks the chosen search's bar.
    void Destaca(int32_t busca);

    std::function<void(int32_t busca)> AoEscolher;

private:
    QBarSet* ConjuntoDe(FimDaBusca fim) const;
    void PoeRotulos();

    const TModeloInspetor& modelo_;
    QBarSet* rota_;
    QBarSet* limite_;
    QBarSet* esgotada_;
    QBarCategoryAxis* eixoX_;
    QValueAxis* eixoY_;
    std::vector<int32_t> escolhas_;
    int32_t maximo_ = 0;
    int32_t destacada_ = -1;
};

}  // namespace tardomil
