// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QPlainTextEdit;

namespace tardomil {

// The text of a text area exactly as the user sees it, every character as it is
// (a no-break space stays one), with '\n' at each line break, a final one included.
QString TextoExato(const QPlainTextEdit& area);

}  // namespace tardomil
