// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tardomil {

// The configuration file's whole content as the text area holds it: each byte one
// character, and '\n' wherever the file has a line break (CR LF, lone LF or lone
// CR), a final one included. Raises "Cannot open file <path>" when the file cannot
// be read.
QString LeArquivoDeConfiguracao(const QString& caminho);

// Writes the text as it is, each '\n' as CR LF, adding no break after the last
// line. The old file is replaced only once the new one is wholly written, so a
// failed save leaves it as it was. Raises "Cannot create file <path>", or refuses
// (writing nothing) a text with a character that an 8-bit file cannot hold.
void GravaArquivoDeConfiguracao(const QString& caminho, const QString& texto);

}  // namespace tardomil
