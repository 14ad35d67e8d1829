// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSpinBox>

namespace tardomil {

// An integer box that takes whatever the user types and puts it back into its
// range when the user leaves it or steps it with its arrows: a number above the
// range becomes the maximum, one below it the minimum, and a text that is no
// integer the minimum.
class TCampoNumerico : public QSpinBox {
    Q_OBJECT

public:
    explicit TCampoNumerico(QWidget* pai);

    // What the box holds at this moment, even while the user is still typing it,
    // read as leaving the box would read it.
    int ValorAtual() const;

protected:
    QValidator::State validate(QString& texto, int& posicao) const override;
    void fixup(QString& texto) const override;

private:
    int ValorNoIntervalo(const QString& texto) const;
};

}  // namespace tardomil
