/*
 * Draws one bar per recorded search, as high as its number of picks and coloured by how the search
 * ended. Sincroniza takes from the model only the searches not yet drawn, counted by mostradas_,
 * and then refits the vertical axis. The three stacked bar sets are kept at equal length, so an
 * index in one of them is also the search's index in the model. Destaca relies on this to mark a
 * search, and a click to report one through AoEscolher.
 */
#include "ui/qt/grafico_escolhas.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/qt/cor_qt.h"
#include "ui/qt/pintura_inspetor.h"

namespace tardomil {

namespace {

// Past this many bars their labels no longer fit under them; the table numbers them anyway.
constexpr int32_t RotulosLegiveis = 12;

QBarSet* Conjunto(const QString& nome, const QColor& cor) {
    auto* conjunto = new QBarSet(nome);
    conjunto->setColor(cor);
    conjunto->setBorderColor(cor.darker(130));
    conjunto->setSelectedColor(CorDoInspetor::EscolhaAtual);
    return conjunto;
}

// A round step for about five whole-number ticks up to maximo: 1, 2 or 5 times a power of ten.
double PassoRedondo(int32_t maximo) {
    // For maximo 37, the steps 1, 2 and 5 reach only 5, 10 and 25, so the answer is 10, which
    // reaches 50. For 0 it is 1, so the step is never zero.
    for (double base = 1;; base *= 10)
        for (double fator : {1.0, 2.0, 5.0})
            if (base * fator * 5 >= maximo) return base * fator;
}

}  // namespace

TGraficoEscolhas::TGraficoEscolhas(const TModeloInspetor& modelo, QWidget* pai)
    : QChartView(pai),
      modelo_(modelo),
      rota_(Conjunto(QStringLiteral("rota"), CorQt(clLime).darker(120))),
      limite_(Conjunto(QStringLiteral("limite"), CorQt(clRed))),
      esgotada_(Conjunto(QStringLiteral("lista vazia"), CorQt(clPurple))),
      eixoX_(new QBarCategoryAxis),
      eixoY_(new QValueAxis) {
    setObjectName(QStringLiteral("GraficoEscolhas"));
    auto* series = new QStackedBarSeries;
    series->append({rota_, limite_, esgotada_});
    series->setBarWidth(0.9);

    auto* grafico = new QChart;
    grafico->setTitle(QStringLiteral("Nós escolhidos por ciclo"));
    grafico->addSeries(series);
    grafico->addAxis(eixoX_, Qt::AlignBottom);
    grafico->addAxis(eixoY_, Qt::AlignLeft);
    series->attachAxis(eixoX_);
    series->attachAxis(eixoY_);
    eixoY_->setLabelFormat(QStringLiteral("%d"));
    // The tick interval that Sincroniza sets counts only in this mode; ticks then fall on
    // multiples of it from the anchor 0.
    eixoY_->setTickType(QValueAxis::TicksDynamic);
    eixoY_->setTickAnchor(0);
    eixoY_->setRange(0, 1);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->setMargins(QMargins(2, 2, 2, 2));
    setChart(grafico);
    // Short labels may touch their neighbours rather than turn into "...".
    eixoX_->setTruncateLabels(false);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(200);

    // The segment clicked may belong to any of the sets, so each is connected. AoEscolher may be
    // left unset.
    for (QBarSet* conjunto : {rota_, limite_, esgotada_})
        connect(conjunto, &QBarSet::clicked, this, [this](int indice) {
            if (AoEscolher) AoEscolher(indice);
        });
}

QBarSet* TGraficoEscolhas::ConjuntoDe(FimDaBusca fim) const {
    switch (fim) {
        case FimDaBusca::Rota: return rota_;
        case FimDaBusca::Limite: return limite_;
        case FimDaBusca::Esgotada: break;
    }
    return esgotada_;
}

// Pass novaExecucao as true when the model's searches start over; otherwise the old bars stay and
// the new searches below mostradas_ are skipped.
void TGraficoEscolhas::Sincroniza(bool novaExecucao) {
    if (novaExecucao) {
        for (QBarSet* conjunto : {rota_, limite_, esgotada_}) conjunto->remove(0, conjunto->count());
        eixoX_->clear();
        mostradas_ = maximo_ = 0;
    }
    QStringList rotulos;
    for (; mostradas_ < modelo_.NumBuscas(); ++mostradas_) {
        const TLinhaDeCiclo linha = modelo_.Linha(mostradas_);
        // Each search adds a value to all three sets, zero in the two that do not match its end,
        // which keeps the indices aligned.
        for (QBarSet* conjunto : {rota_, limite_, esgotada_})
            conjunto->append(conjunto == ConjuntoDe(linha.Fim) ? linha.Escolhas : 0);
        rotulos << QString::fromStdString(modelo_.RotuloCurto(mostradas_));
        maximo_ = std::max(maximo_, linha.Escolhas);
    }
    if (!rotulos.isEmpty()) eixoX_->append(rotulos);
    eixoX_->setLabelsVisible(mostradas_ <= RotulosLegiveis);
    const double passo = PassoRedondo(maximo_);
    eixoY_->setTickInterval(passo);
    // Rounds the top up to a whole step: 37 with step 10 gives 40. With no picks the top is one
    // step, so the range is not empty.
    eixoY_->setRange(0, std::max(passo, std::ceil(maximo_ / passo) * passo));
}

// A negative or too large index just clears the mark.
void TGraficoEscolhas::Destaca(int32_t busca) {
    for (QBarSet* conjunto : {rota_, limite_, esgotada_}) {
        conjunto->deselectAllBars();
        if (busca >= 0 && busca < conjunto->count()) conjunto->selectBar(busca);
    }
}

}  // namespace tardomil
