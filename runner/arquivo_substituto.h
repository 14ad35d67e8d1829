// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <fstream>
#include <ostream>
#include <string>

namespace tardomil {

// A file written beside the one it replaces and renamed over it only when complete,
// so that a run which fails or is interrupted leaves the old file as it was. A
// device or pipe has nothing to lose and is written directly.
class TArquivoSubstituto {
public:
    explicit TArquivoSubstituto(const std::string& caminho);
    // Removes the file beside it unless Conclui put it in place.
    ~TArquivoSubstituto();

    TArquivoSubstituto(const TArquivoSubstituto&) = delete;
    TArquivoSubstituto& operator=(const TArquivoSubstituto&) = delete;

    // False when the file beside it (or the device) could not be opened.
    bool Aberto() const { return saida_.is_open(); }
    std::ostream& Saida() { return saida_; }

    // Writes out what is held and puts the file in place; false, leaving the old
    // file untouched, when any write failed.
    bool Conclui();

private:
    std::string destino_;
    // Empty when writing to the destination itself.
    std::string provisorio_;
    std::ofstream saida_;
};

}  // namespace tardomil
