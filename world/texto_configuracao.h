// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tardomil {

// Splits a text at its line breaks (CR LF, lone LF or lone CR); a final line break
// begins no further line, so an empty text has no line.
std::vector<std::string> DivideLinhas(const std::string& texto);

// A configuration file holds 8-bit text: every byte is one character (Latin-1).
// The program works in UTF-8.
std::string Latin1ParaUtf8(const std::string& bytes);

// The bytes of a configuration file for these lines: Latin-1, CR LF between lines,
// no break after the last. Nothing when a line holds a character an 8-bit file
// cannot hold (or text that is not valid UTF-8).
std::optional<std::string> ConteudoDoArquivo(const std::vector<std::string>& linhas);

}  // namespace tardomil
