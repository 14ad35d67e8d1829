// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <vector>

namespace tardomil {

// One row of a table of texts: its cells, a colour for all of them, and a tooltip
// (the cell's own text when empty).
struct TLinhaDeTextos {
    QStringList Celulas;
    QColor Cor;
    QString Dica;
};

// A read-only table of texts for a QTableView: the inspector's tables.
class TTabelaDeTextos : public QAbstractTableModel {
public:
    TTabelaDeTextos(QStringList cabecalhos, QObject* pai);

    // The headers again, in another language: as many as before.
    void PoeCabecalhos(QStringList cabecalhos);
    // All the rows at once; or the rows from that one on, those beyond the last added.
    void Troca(std::vector<TLinhaDeTextos> linhas);
    void PoeDesde(int primeira, std::vector<TLinhaDeTextos> linhas);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    QStringList cabecalhos_;
    std::vector<TLinhaDeTextos> linhas_;
};

}  // namespace tardomil
