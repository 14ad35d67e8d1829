// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/grafico_escolhas.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/inspetor/pintura_inspetor.h"

namespace tardomil {

namespace {

// About this many labels fit under the bars; past it only every n-th bar is labelled.
constexpr int32_t RotulosLegiveis = 12;
// A bar is at least this part of the tallest, so that a 1-pick search is easy to click.
constexpr double AlturaMinima = 0.03;

QBarSet* Conjunto(const QString& nome, const QColor& cor) {
    auto* conjunto = new QBarSet(nome);
    conjunto->setColor(cor);
    conjunto->setBorderColor(cor.darker(130));
    // The chosen bar keeps its outcome's colour, lighter; its label is bracketed.
    conjunto->setSelectedColor(cor.lighter(140));
    return conjunto;
}

// A round step for about five whole-number ticks up to maximo: 1, 2 or 5 times a power of ten.
double PassoRedondo(int32_t maximo) {
    for (double base = 1;; base *= 10)
        for (double fator : {1.0, 2.0, 5.0})
            if (base * fator * 5 >= maximo) return base * fator;
}

}  // namespace

TGraficoEscolhas::TGraficoEscolhas(const TModeloInspetor& modelo, QWidget* pai)
    : QChartView(pai),
      modelo_(modelo),
      rota_(Conjunto(QStringLiteral("Rota"), CorQt(clLime).darker(120))),
      limite_(Conjunto(QStringLiteral("Sem rota: limite"), CorQt(clRed))),
      esgotada_(Conjunto(QStringLiteral("Sem rota: lista aberta vazia"), CorQt(clPurple))),
      eixoX_(new QBarCategoryAxis),
      eixoY_(new QValueAxis) {
    setObjectName(QStringLiteral("GraficoEscolhas"));
    auto* series = new QStackedBarSeries;
    series->append({rota_, limite_, esgotada_});
    series->setBarWidth(0.9);

    auto* grafico = new QChart;
    grafico->setTitle(QStringLiteral("Nós escolhidos por busca"));
    grafico->addSeries(series);
    grafico->addAxis(eixoX_, Qt::AlignBottom);
    grafico->addAxis(eixoY_, Qt::AlignLeft);
    series->attachAxis(eixoX_);
    series->attachAxis(eixoY_);
    eixoY_->setLabelFormat(QStringLiteral("%d"));
    eixoY_->setTickType(QValueAxis::TicksDynamic);
    eixoY_->setTickAnchor(0);
    eixoY_->setRange(0, 1);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->setMargins(QMargins(2, 2, 2, 2));
    // The view gives up the chart it began with without deleting it.
    QChart* inicial = chart();
    setChart(grafico);
    delete inicial;
    // Short labels may touch their neighbours rather than turn into "...".
    eixoX_->setTruncateLabels(false);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(200);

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

void TGraficoEscolhas::Sincroniza(bool novaExecucao) {
    if (novaExecucao) {
        for (QBarSet* conjunto : {rota_, limite_, esgotada_}) conjunto->remove(0, conjunto->count());
        escolhas_.clear();
        maximo_ = 0;
    }
    for (auto busca = static_cast<int32_t>(escolhas_.size()); busca < modelo_.NumBuscas(); ++busca) {
        const TLinhaDeCiclo linha = modelo_.Linha(busca);
        escolhas_.push_back(linha.Escolhas);
        maximo_ = std::max(maximo_, linha.Escolhas);
        for (QBarSet* conjunto : {rota_, limite_, esgotada_}) conjunto->append(conjunto == ConjuntoDe(linha.Fim) ? 1 : 0);
    }
    // Heights once the tallest is known: the real count, or the minimum height.
    const double minimo = maximo_ * AlturaMinima;
    for (QBarSet* conjunto : {rota_, limite_, esgotada_})
        for (int i = 0; i < conjunto->count(); ++i)
            if (conjunto->at(i) > 0) conjunto->replace(i, std::max<double>(escolhas_[static_cast<size_t>(i)], minimo));
    PoeRotulos();
    const double passo = PassoRedondo(maximo_);
    eixoY_->setTickInterval(passo);
    eixoY_->setRange(0, std::max(passo, std::ceil(maximo_ / passo) * passo));
}

// Every n-th search is labelled; the others get distinct blank labels, as the axis
// needs each category once.
void TGraficoEscolhas::PoeRotulos() {
    const auto total = static_cast<int32_t>(escolhas_.size());
    const int32_t salto = std::max(1, (total + RotulosLegiveis - 1) / RotulosLegiveis);
    QStringList rotulos;
    for (int32_t busca = 0; busca < total; ++busca) {
        QString rotulo = busca % salto == 0 || busca == destacada_ ? QString::fromStdString(modelo_.RotuloCurto(busca))
                                                                  : QString(busca + 1, QChar(0x200B));
        if (busca == destacada_) rotulo = QStringLiteral("[%1]").arg(rotulo);
        rotulos << rotulo;
    }
    eixoX_->setCategories(rotulos);
}

void TGraficoEscolhas::Destaca(int32_t busca) {
    for (QBarSet* conjunto : {rota_, limite_, esgotada_}) {
        conjunto->deselectAllBars();
        if (busca >= 0 && busca < conjunto->count()) conjunto->selectBar(busca);
    }
    if (busca == destacada_) return;
    destacada_ = busca;
    PoeRotulos();
}

}  // namespace tardomil
