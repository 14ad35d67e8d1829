// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tardomil {

// The example scenarios: share/tardomil/examples under the program's folder or the
// nearest of its parents that has it, which is the installed prefix's or, for a
// program run from its build folder, the build's link to the source tree. Empty when
// there is none.
QString PastaDosExemplos(const QString& pastaDoPrograma);

// Where the file dialogs open: the folder of the last file chosen in one of them, and
// the examples the first time (or when that folder is gone).
QString PastaDosDialogos();
void LembraPastaDosDialogos(const QString& arquivoEscolhido);

}  // namespace tardomil
