// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tardomil {

// What a line break at the very end of a text does.
enum class QuebraFinal {
    // It ends the last line, as a file's last line ends: "a\n" is one line, and an
    // empty text has none. How a text is read.
    FechaALinha,
    // It begins one more line, empty: "a\n" is "a" and "", and an empty text is one
    // empty line. How a text area is saved, so that its final break is written too.
    AbreUmaLinha,
};

// Splits a text at its line breaks: CR LF, lone LF or lone CR.
std::vector<std::string> DivideLinhas(const std::string& texto, QuebraFinal quebraFinal = QuebraFinal::FechaALinha);

// The lines with "\n" between them, as a text area holds them.
std::string JuntaLinhas(const std::vector<std::string>& linhas);

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool EhUtf8(std::string_view texto);

// A configuration file holds 8-bit text: every byte is one character (Latin-1).
// The program works in UTF-8.
std::string Latin1ParaUtf8(const std::string& bytes);

// The bytes of a configuration file for these lines: Latin-1, CR LF between lines,
// no break after the last. Nothing when a line holds a character an 8-bit file
// cannot hold (or text that is not valid UTF-8).
std::optional<std::string> ConteudoDoArquivo(const std::vector<std::string>& linhas);

}  // namespace tardomil
