// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "idioma/idioma.h"

namespace tardomil {

// What the command line asks for with "--idioma en|pt" (or "--idioma=en").
struct TIdiomaDaLinhaDeComando {
    std::optional<TIdioma> Idioma;  // nothing when the option is not given
    // The value given when it names no language, or empty when the option has no value;
    // set only when the option is wrong.
    std::optional<QString> ValorInvalido;
};
TIdiomaDaLinhaDeComando LeLinhaDeComando(const QStringList& argumentos);

// The language the windows start in: the command line's, else the one the user last
// picked in the windows, else the system's (LANGUAGE, LANG).
TIdioma IdiomaInicial(std::optional<TIdioma> daLinhaDeComando);

// Every text from now on in this language: the core's (DefineIdioma), the windows'
// own (the English catalog, built into the program) and Qt's (its standard dialogs,
// from the system's Qt translations where they exist). Every open window gets a
// QEvent::LanguageChange and redraws its texts.
void DefineIdiomaDasJanelas(TIdioma idioma);

// What the user picks in a window: the same, and kept for the next start.
void EscolheIdiomaDasJanelas(TIdioma idioma);

}  // namespace tardomil
