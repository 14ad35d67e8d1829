// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/campo_numerico.h"

#include <algorithm>

#include "world/erro.h"
#include "world/tokens.h"

namespace tardomil {

TCampoNumerico::TCampoNumerico(QWidget* pai) : QSpinBox(pai) {}

int TCampoNumerico::ValorNoIntervalo(const QString& texto) const {
    try {
        return std::clamp(StrToInt(texto.toStdString()), minimum(), maximum());
    } catch (const EErro&) {
        return minimum();
    }
}

int TCampoNumerico::ValorAtual() const { return ValorNoIntervalo(cleanText()); }

QValidator::State TCampoNumerico::validate(QString& texto, int&) const {
    // Nothing typed is refused; what is not a value of the range yet is fixed up
    // when the user leaves the box.
    return texto == textFromValue(ValorNoIntervalo(texto)) ? QValidator::Acceptable : QValidator::Intermediate;
}

void TCampoNumerico::fixup(QString& texto) const { texto = textFromValue(ValorNoIntervalo(texto)); }

}  // namespace tardomil
