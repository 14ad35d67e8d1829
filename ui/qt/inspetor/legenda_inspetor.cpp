// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/legenda_inspetor.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "inspecao/escala_calor.h"
#include "inspecao/legenda_inspetor.h"
#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/inspetor/pintura_inspetor.h"

namespace tardomil {

namespace {

// Builds the legend widget: a column with an explanation, then one titled box per group, each row
// pairing a small drawn sample with its wrapped text. Contents come from LegendaDoInspetor(), and
// each entry's kind picks the function that paints its sample. Nothing is kept between builds, so
// a language change discards the widgets and builds them again.
constexpr int Lado = 30;

QPixmap Amostra(TColor cor) {
    QPixmap imagem(Lado, Lado);
    imagem.fill(CorQt(cor));
    QPainter pintor(&imagem);
    pintor.setPen(Qt::gray);
    // The outline of drawRect reaches one pixel past the given size, so Lado - 1 keeps the right
    // and bottom edges inside the image.
    pintor.drawRect(0, 0, Lado - 1, Lado - 1);
    return imagem;
}

QPixmap Celula(const TVistaCelula& vista, bool foraDoCampo) {
    QPixmap imagem(Lado, Lado);
    QPainter pintor(&imagem);
    const QRect celula(0, 0, Lado, Lado);
    DesenhaFundo(pintor, celula, vista, foraDoCampo, false, 0);
    DesenhaFrente(pintor, celula, vista, false);
    return imagem;
}

QPixmap Linha(bool rota) {
    QPixmap imagem(Lado, Lado);
    imagem.fill(CorQt(clGreen));
    QPainter pintor(&imagem);
    DesenhaLinha(pintor, QPolygonF{{2, Lado - 6.0}, {Lado / 2.0, Lado / 2.0}, {Lado - 2.0, Lado / 2.0}}, Lado, rota);
    return imagem;
}

QPixmap EscalaDoCalor() {
    constexpr int passos = 8;
    QPixmap imagem(Lado * 2, Lado);
    QPainter pintor(&imagem);
    // Integer division starts the bands at 0, 7, 15, 22 and so on up to 52; the extra pixel of
    // width closes the gaps, and the last band ends exactly at 60.
    for (int i = 0; i < passos; ++i)
        pintor.fillRect(i * Lado * 2 / passos, 0, Lado * 2 / passos + 1, Lado, CorQt(CorDoCalor(i + 1, passos)));
    return imagem;
}

QPixmap AmostraDe(const TEntradaDaLegenda& entrada) {
    switch (entrada.Amostra) {
        case AmostraDaLegenda::Celula: return Celula(entrada.Vista, entrada.ForaDoCampo);
        case AmostraDaLegenda::Caminho: return Linha(false);
        case AmostraDaLegenda::Rota: return Linha(true);
        case AmostraDaLegenda::Calor: return EscalaDoCalor();
        // A plain colour leaves the switch for the return below, which also covers a value outside
        // the cases.
        case AmostraDaLegenda::Cor: break;
    }
    return Amostra(entrada.Cor);
}

void Adiciona(QGridLayout* grade, const QPixmap& imagem, const QString& texto) {
    // An empty grid already counts one row, so entries start at row 1 and each call appends below
    // the last.
    const int linha = grade->rowCount();
    auto* amostra = new QLabel;
    amostra->setPixmap(imagem);
    grade->addWidget(amostra, linha, 0, Qt::AlignTop);
    auto* rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    grade->addWidget(rotulo, linha, 1);
}

}  // namespace

TLegendaInspetor::TLegendaInspetor(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("LegendaInspetor"));
    Monta();
}

void TLegendaInspetor::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    // Deleting the group boxes takes their grids and labels too. The column layout must also go,
    // since a widget that still has a layout refuses the new one Monta() installs.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    delete layout();
    Monta();
}

void TLegendaInspetor::Monta() {
    auto* coluna = new QVBoxLayout(this);
    const TLegendaDoInspetor legenda = LegendaDoInspetor();

    auto* explicacao = new QLabel(QString::fromStdString(legenda.Explicacao));
    explicacao->setWordWrap(true);
    coluna->addWidget(explicacao);

    for (const TGrupoDaLegenda& grupo : legenda.Grupos) {
        auto* caixa = new QGroupBox(QString::fromStdString(grupo.Titulo));
        auto* grade = new QGridLayout(caixa);
        grade->setColumnStretch(1, 1);
        coluna->addWidget(caixa);
        for (const TEntradaDaLegenda& entrada : grupo.Entradas)
            Adiciona(grade, AmostraDe(entrada), QString::fromStdString(entrada.Texto));
    }
    // Takes the spare height, so the boxes stay packed at the top.
    coluna->addStretch(1);
}

}  // namespace tardomil
