// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

namespace tardomil {

// A sentence in a fixed number of lines, so that what stands below it holds still
// whatever it says: a text too long for them ends in "…" and shows whole in the
// tooltip.
class TFraseFixa : public QWidget {
    Q_OBJECT

public:
    TFraseFixa(const char* nome, int linhas, QWidget* pai = nullptr);

    void PoeTexto(const QString& texto);
    const QString& Texto() const { return texto_; }
    // The text's colour; the palette's when invalid.
    void PoeCor(const QColor& cor);
    // Whether the text lost its end at the present width.
    bool Cortada() const { return cortada_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    int Altura() const;
    // The lines the text takes at the present width, the last one cut when it must be.
    QStringList Linhas();

    QString texto_;
    QColor cor_;
    int linhas_;
    bool cortada_ = false;
};

}  // namespace tardomil
