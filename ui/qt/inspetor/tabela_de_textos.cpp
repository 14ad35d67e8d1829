// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/tabela_de_textos.h"

namespace tardomil {

TTabelaDeTextos::TTabelaDeTextos(QStringList cabecalhos, QObject* pai)
    : QAbstractTableModel(pai), cabecalhos_(std::move(cabecalhos)) {}

void TTabelaDeTextos::Troca(std::vector<TLinhaDeTextos> linhas) {
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

void TTabelaDeTextos::Acrescenta(std::vector<TLinhaDeTextos> linhas) {
    if (linhas.empty()) return;
    const int primeira = rowCount();
    beginInsertRows({}, primeira, primeira + static_cast<int>(linhas.size()) - 1);
    for (TLinhaDeTextos& linha : linhas) linhas_.push_back(std::move(linha));
    endInsertRows();
}

int TTabelaDeTextos::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int TTabelaDeTextos::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(cabecalhos_.size());
}

QVariant TTabelaDeTextos::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const TLinhaDeTextos& linha = linhas_[static_cast<size_t>(indice.row())];
    const QString texto = linha.Celulas.value(indice.column());
    switch (papel) {
        case Qt::DisplayRole: return texto;
        case Qt::ToolTipRole: return linha.Dica.isEmpty() ? texto : linha.Dica;
        case Qt::ForegroundRole: return linha.Cor.isValid() ? QVariant(linha.Cor) : QVariant();
        default: return {};
    }
}

QVariant TTabelaDeTextos::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) return cabecalhos_.value(secao);
    return {};
}

}  // namespace tardomil
