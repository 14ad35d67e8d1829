// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/exercicios/legenda_das_marcas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "exercicios/campo_da_questao.h"
#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/inspetor/pintura_inspetor.h"

namespace tardomil {

namespace {

// Draws a legend with one row for each kind of mark present in a view, pairing a painted sample
// cell with its meaning. PoeMarcas throws away the previous rows, reduces the marks to their
// distinct kinds and builds a row for each. Textos reads the meanings back from the labels
// themselves, so no separate list has to be kept in step.
constexpr int LadoDaAmostra = 22;

// The shapes are computed for a cell as wide as the pixmap, so the mark scales with LadoDaAmostra.
QPixmap Amostra(TipoMarca tipo) {
    QPixmap imagem(LadoDaAmostra, LadoDaAmostra);
    imagem.fill(CorQt(clGreen));
    QPainter pintor(&imagem);
    DesenhaFormas(pintor, imagem.rect(), FormasDaMarca(tipo, imagem.width()));
    return imagem;
}

}  // namespace

TLegendaDasMarcas::TLegendaDasMarcas(QWidget* pai) : QWidget(pai), linhas_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("LegendaDasMarcas"));
    linhas_->setContentsMargins(0, 0, 0, 0);
    linhas_->setSpacing(2);
}

void TLegendaDasMarcas::PoeMarcas(const std::vector<TMarcaCampo>& marcas) {
    // takeAt only detaches the layout item; the row widget still belongs to this legend and must
    // be deleted too, or old rows would stay on screen.
    while (QLayoutItem* item = linhas_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    std::vector<TipoMarca> tipos;
    for (const TMarcaCampo& marca : marcas)
        if (std::find(tipos.begin(), tipos.end(), marca.Tipo) == tipos.end()) tipos.push_back(marca.Tipo);
    // Rows follow the order of the enum, whatever order the marks came in.
    std::sort(tipos.begin(), tipos.end());
    for (const TipoMarca tipo : tipos) {
        auto* linha = new QWidget;
        auto* fila = new QHBoxLayout(linha);
        fila->setContentsMargins(0, 0, 0, 0);
        auto* amostra = new QLabel;
        amostra->setPixmap(Amostra(tipo));
        amostra->setFixedSize(LadoDaAmostra, LadoDaAmostra);
        fila->addWidget(amostra);
        auto* texto = new QLabel(QString::fromUtf8(LegendaDaMarca(tipo)));
        texto->setObjectName(QStringLiteral("TextoDaMarca"));
        texto->setWordWrap(true);
        fila->addWidget(texto, 1);
        linhas_->addWidget(linha);
    }
}

QStringList TLegendaDasMarcas::Textos() const {
    QStringList textos;
    for (const QLabel* texto : findChildren<QLabel*>(QStringLiteral("TextoDaMarca"))) textos << texto->text();
    return textos;
}

}  // namespace tardomil
