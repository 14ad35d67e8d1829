// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/texto_exato.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace tardomil {

QString TextoExato(const QPlainTextEdit& area) {
    // toPlainText() would turn no-break spaces into spaces; the raw text keeps
    // them and marks line breaks with Unicode separators instead.
    QString texto = area.document()->toRawText();
    texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return texto;
}

}  // namespace tardomil
