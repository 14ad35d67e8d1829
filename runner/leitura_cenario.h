// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tardomil {

// The configuration lines of a scenario file, read as the window's file-open reads
// it: every byte is one character (Latin-1), and each CR LF, lone LF or lone CR
// ends a line. The lines come back in UTF-8, as the program works.
std::vector<std::string> LinhasDoCenario(std::istream& entrada);

// The lines of the named file, or of standard input for "-"; nothing when the file
// cannot be read.
std::optional<std::vector<std::string>> LeArquivoDeCenario(const std::string& caminho);

}  // namespace tardomil
