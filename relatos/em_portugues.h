// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "idioma/idioma.h"

namespace tardomil {

// While it lives, every text is given in Portuguese: for what tools read, such as the
// sentences of a trace, which are the same whatever language the reader chose. Only
// for a thread of its own: the language is the whole process's.
class TEmPortugues {
public:
    TEmPortugues() : anterior_(IdiomaAtual()) { DefineIdioma(TIdioma::Portugues); }
    ~TEmPortugues() { DefineIdioma(anterior_); }
    TEmPortugues(const TEmPortugues&) = delete;
    TEmPortugues& operator=(const TEmPortugues&) = delete;

private:
    TIdioma anterior_;
};

}  // namespace tardomil
