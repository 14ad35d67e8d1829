// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>

class QApplication;

namespace tardomil {

// Names the program in the task bar and captions every message box.
inline const QString TituloDaAplicacao = QStringLiteral("Tardomil Usando A*");

// The windows' face: a sans-serif that every Debian desktop has, at the given
// character height in pixels.
QFont Fonte(int pixels, bool negrito = false);

// Title, style, font and icon shared by every window of the program.
void ConfiguraAplicacao(QApplication& aplicacao);

}  // namespace tardomil
