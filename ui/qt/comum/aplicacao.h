// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QFont>
#include <QString>

class QApplication;

namespace tardomil {

// Names the program to the system, whatever the language.
inline constexpr const char* FonteDoTitulo = QT_TRANSLATE_NOOP("tardomil::Aplicacao", "Tardomil Usando A*");
inline const QString TituloDaAplicacao = QString::fromUtf8(FonteDoTitulo);
// The same in the current language: the main window's title, every message box's caption.
inline QString TituloNoIdioma() { return QCoreApplication::translate("tardomil::Aplicacao", FonteDoTitulo); }

// The windows' face: a sans-serif that every Debian desktop has, at the given
// character height in pixels.
QFont Fonte(int pixels, bool negrito = false);

// Title, style, font and icon shared by every window of the program.
void ConfiguraAplicacao(QApplication& aplicacao);

}  // namespace tardomil
