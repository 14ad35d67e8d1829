// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tardomil {

// The configuration lines of a scenario file's bytes, read as the window's file-open
// reads them: every byte is one character (Latin-1), and each CR LF, lone LF or lone
// CR ends a line. The lines come back in UTF-8, as the program works.
std::vector<std::string> LinhasDoCenario(const std::string& bytes);

// The bytes of the named file, or of standard input for "-"; nothing when the file
// cannot be read.
std::optional<std::string> BytesDoArquivo(const std::string& caminho);

// The lines of the named file, or of standard input for "-"; nothing when the file
// cannot be read.
std::optional<std::vector<std::string>> LeArquivoDeCenario(const std::string& caminho);

}  // namespace tardomil
