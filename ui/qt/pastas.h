#pragma once
#include <QString>

namespace tardomil {

// The example scenarios: beside the installed program (<prefix>/share/tardomil/examples)
// or, for a program run from its build folder, in the source tree. Empty when neither
// exists.
QString PastaDosExemplos(const QString& pastaDoPrograma);

// Where the file dialogs open: the folder of the last file chosen in one of them, and
// the examples the first time (or when that folder is gone).
QString PastaDosDialogos();
void LembraPastaDosDialogos(const QString& arquivoEscolhido);

}  // namespace tardomil
