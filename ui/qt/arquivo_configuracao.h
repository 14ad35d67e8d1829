#pragma once
#include <QString>
#include <string>
#include <vector>

namespace tardomil {

// The configuration file's text as the text area holds it: every line of the file
// (CR LF, lone LF or lone CR ends one) followed by a line break. Each byte is one
// character. Raises "Cannot open file <path>" when the file cannot be read.
QString LeArquivoDeConfiguracao(const QString& caminho);

// Writes the lines with CR LF between them and none after the last. The old file
// is replaced only once the new one is wholly written, so a failed save leaves it
// as it was. Raises "Cannot create file <path>", or refuses (writing nothing) a
// text with a character that an 8-bit file cannot hold.
void GravaArquivoDeConfiguracao(const QString& caminho, const std::vector<std::string>& linhas);

}  // namespace tardomil
