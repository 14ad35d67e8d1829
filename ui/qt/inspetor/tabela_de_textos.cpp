// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/tabela_de_textos.h"

#include <algorithm>

namespace tardomil {

TTabelaDeTextos::TTabelaDeTextos(QStringList cabecalhos, QObject* pai)
    : QAbstractTableModel(pai), cabecalhos_(std::move(cabecalhos)) {}

void TTabelaDeTextos::PoeCabecalhos(QStringList cabecalhos) {
    cabecalhos_ = std::move(cabecalhos);
    // This only says that the texts changed, not the number of columns, so that number must stay
    // the same.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// A reset makes the views drop their selection and current cell; PoeDesde keeps them.
void TTabelaDeTextos::Troca(std::vector<TLinhaDeTextos> linhas) {
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

void TTabelaDeTextos::PoeDesde(int primeira, std::vector<TLinhaDeTextos> linhas) {
    // How many of the new rows fall on rows already there. With 5 rows, primeira = 3 and 4 new
    // ones this is 2: rows 3 and 4 are replaced and the rest become rows 5 and 6. A primeira past
    // the end gives 0, and everything is appended without a gap. It must not be negative.
    const auto existentes = static_cast<size_t>(std::clamp(rowCount() - primeira, 0, static_cast<int>(linhas.size())));
    for (size_t i = 0; i < existentes; ++i) linhas_[static_cast<size_t>(primeira) + i] = std::move(linhas[i]);
    if (existentes > 0)
        emit dataChanged(index(primeira, 0), index(primeira + static_cast<int>(existentes) - 1, columnCount() - 1));
    if (existentes == linhas.size()) return;
    // The range includes its last row and must be announced before the vector grows. The return
    // above keeps an empty range from getting here.
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(linhas.size() - existentes) - 1);
    for (size_t i = existentes; i < linhas.size(); ++i) linhas_.push_back(std::move(linhas[i]));
    endInsertRows();
}

int TTabelaDeTextos::rowCount(const QModelIndex& pai) const {
    // A table has no rows below a cell, so a valid parent gets 0.
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int TTabelaDeTextos::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(cabecalhos_.size());
}

QVariant TTabelaDeTextos::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const TLinhaDeTextos& linha = linhas_[static_cast<size_t>(indice.row())];
    // A row with fewer cells than there are headers gives an empty text here.
    const QString texto = linha.Celulas.value(indice.column());
    switch (papel) {
        case Qt::DisplayRole: return texto;
        case Qt::ToolTipRole: return linha.Dica.isEmpty() ? texto : linha.Dica;
        // An empty variant leaves the view its usual text colour.
        case Qt::ForegroundRole: return linha.Cor.isValid() ? QVariant(linha.Cor) : QVariant();
        default: return {};
    }
}

QVariant TTabelaDeTextos::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) return cabecalhos_.value(secao);
    return {};
}

}  // namespace tardomil
