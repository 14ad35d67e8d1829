// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/frase_fixa.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace tardomil {

// Paints a text in a set number of lines, breaking it with QTextLayout and eliding the last.
// Linhas does the breaking and, on the way, updates the tooltip and cortada_; it runs whenever the
// text or the size changes, so both are current before a paint, and again in paintEvent for the
// lines to draw. The height comes from the font and the line count alone, never from the text.
TFraseFixa::TFraseFixa(const char* nome, int linhas, QWidget* pai) : QWidget(pai), linhas_(linhas) {
    setObjectName(QString::fromLatin1(nome));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(Altura());
}

void TFraseFixa::PoeTexto(const QString& texto) {
    if (texto == texto_) return;
    texto_ = texto;
    Linhas();
    update();
}

void TFraseFixa::PoeCor(const QColor& cor) {
    cor_ = cor;
    update();
}

int TFraseFixa::Altura() const { return linhas_ * fontMetrics().lineSpacing() + 2; }

QSize TFraseFixa::sizeHint() const { return {fontMetrics().averageCharWidth() * 40, Altura()}; }

QSize TFraseFixa::minimumSizeHint() const { return {0, Altura()}; }

QStringList TFraseFixa::Linhas() {
    QStringList linhas;
    const int largura = std::max(1, width());
    QTextLayout disposicao(texto_, font());
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposicao.setTextOption(opcao);
    disposicao.beginLayout();
    bool cortada = false;
    for (QTextLine linha = disposicao.createLine(); linha.isValid(); linha = disposicao.createLine()) {
        linha.setLineWidth(largura);
        // The last line allowed takes all the text that is left, not just what fits, so that
        // elidedText can tell it must cut. With linhas_ at 2, the second line comes here, as 1 + 1
        // == 2.
        if (linhas.size() + 1 == linhas_) {
            const QString resto = texto_.mid(linha.textStart()).trimmed();
            const QString cortado = fontMetrics().elidedText(resto, Qt::ElideRight, largura);
            cortada = cortado != resto;
            linhas << cortado;
            break;
        }
        linhas << texto_.mid(linha.textStart(), linha.textLength()).trimmed();
    }
    disposicao.endLayout();
    // Linhas also runs inside paintEvent, so the tooltip is set only when it really differs.
    if (cortada != cortada_ || toolTip() != (cortada ? texto_ : QString())) setToolTip(cortada ? texto_ : QString());
    cortada_ = cortada;
    return linhas;
}

void TFraseFixa::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(cor_.isValid() ? cor_ : palette().color(QPalette::WindowText));
    pintor.setFont(font());
    const int altura = fontMetrics().lineSpacing();
    int y = 1;
    for (const QString& linha : Linhas()) {
        pintor.drawText(QRect(0, y, width(), altura), Qt::AlignLeft | Qt::AlignVCenter, linha);
        y += altura;
    }
}

void TFraseFixa::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Linhas();
}

void TFraseFixa::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // The line spacing follows the font, so the height fixed in the constructor no longer holds.
    if (evento->type() == QEvent::FontChange) setFixedHeight(Altura());
}

}  // namespace tardomil
