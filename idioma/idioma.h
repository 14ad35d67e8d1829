// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tardomil {

// The languages a user can read the program in. Portuguese is the program's own: its
// texts are the catalog's keys, and it is what a user gets unless English is asked
// for or is the system's.
enum class TIdioma { Portugues, Ingles };

// The language every text of the process is given in from now on. A front end sets it
// once, before it shows anything, and again only when its user picks another.
void DefineIdioma(TIdioma idioma);
TIdioma IdiomaAtual();

// "pt" or "en" (also "pt_BR", "en-GB", "en_US.UTF-8"...), as a link, an option or a
// browser names it; nothing for any other name.
std::optional<TIdioma> LeIdioma(std::string_view nome);
// The code a link or an option writes for it: "pt" or "en".
std::string_view CodigoDoIdioma(TIdioma idioma);
// Its name in itself, as a menu of languages lists it whatever the current one:
// "Português", "English".
std::string_view NomeDoIdioma(TIdioma idioma);

// The system's language as LANGUAGE (a list, the first known name wins) and then LANG
// give it; Portuguese when neither names a known one.
TIdioma IdiomaDoAmbiente(const char* language, const char* lang);

// A text of the program in the current language: the Portuguese source itself, or its
// translation in the catalog. A source the catalog lacks is given as it is.
std::string_view Tr(std::string_view fonte);

// The decimal separator a reader of the current language expects: ',' or '.'.
char SeparadorDecimal();

}  // namespace tardomil
