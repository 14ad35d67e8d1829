// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "inspecao/grafico_buscas.h"
#include "inspecao/modelo_inspetor.h"

namespace tardomil {

// Picks per search over the match, one bar each as tall as its picks, coloured by how
// the search ended, with the model's axis, labels and key. The chosen search's bar is
// outlined and pointed at, and its label is always drawn. A click anywhere in a
// bar's column, however short the bar, chooses that search.
class TGraficoEscolhas : public QWidget {
    Q_OBJECT

public:
    TGraficoEscolhas(const TModeloInspetor& modelo, QWidget* pai);

    // Catches up with the model's searches; starts over after a new run.
    void Sincroniza(bool novaExecucao);
    // Marks the chosen search's bar.
    void Destaca(int32_t busca);

    // The labels under the bars as last drawn, left to right, with their places.
    struct TRotuloDesenhado {
        QString Texto;
        QRect Lugar;
    };
    const std::vector<TRotuloDesenhado>& RotulosDesenhados() const { return rotulos_; }
    // Where a click chooses that search.
    QRect AlvoDoClique(int32_t busca) const;

    std::function<void(int32_t busca)> AoEscolher;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    struct TBarra {
        int32_t Escolhas = 0;
        FimDaBusca Fim = FimDaBusca::Rota;
    };
    // The parts of the widget at its present size.
    struct TPartes {
        QRect Titulo;
        QRect Barras;
        QRect Rotulos;
        QRect Legenda;
        int LarguraDoEixo = 0;
    };
    TPartes Partes() const;
    int LinhasDaLegenda(int largura) const;
    double LarguraDaBarra(const TPartes& partes) const;
    int32_t BuscaEm(const QPoint& ponto) const;
    void DesenhaEixo(QPainter& pintor, const TPartes& partes, const TEixoDasEscolhas& eixo) const;
    void DesenhaBarras(QPainter& pintor, const TPartes& partes, const TEixoDasEscolhas& eixo) const;
    void DesenhaRotulos(QPainter& pintor, const TPartes& partes);
    void DesenhaLegenda(QPainter& pintor, const TPartes& partes) const;

    const TModeloInspetor& modelo_;
    std::vector<TBarra> barras_;
    int32_t maximo_ = 0;
    int32_t destacada_ = -1;
    std::vector<TRotuloDesenhado> rotulos_;
};

}  // namespace tardomil
