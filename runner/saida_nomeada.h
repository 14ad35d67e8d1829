// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runner/arquivo_substituto.h"

namespace tardomil {

// Whether the file at caminho is one of the scenario files however it is named: the
// same device and inode, so also through a symbolic or a hard link. "-" stands for
// standard input, which may be redirected from that very file.
bool EhUmDosCenarios(const std::string& caminho, const std::vector<std::string>& cenarios);

// An output the command line names (--traco, --csv, --por-busca): "-" is standard
// output; a file is never one of the scenarios and replaces the old one only once
// complete, so that a run which fails or is interrupted leaves it as it was.
class TSaidaNomeada {
public:
    // oQue names what goes there in the messages ("o traço", "o CSV").
    TSaidaNomeada(const std::string& nome, std::string_view oQue, const std::vector<std::string>& cenarios);

    // Why it cannot be written, in a sentence; empty when it is open.
    const std::string& Erro() const { return erro_; }
    bool NaSaidaPadrao() const { return !arquivo_; }
    const std::string& Nome() const { return nome_; }
    std::ostream& Saida();

    // Puts the file in place. False, with the message on standard error, when a
    // write failed; standard output is the caller's to check.
    bool Conclui();

private:
    std::string nome_;
    std::string_view oQue_;
    std::optional<TArquivoSubstituto> arquivo_;
    std::string erro_;
};

}  // namespace tardomil
