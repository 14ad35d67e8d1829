// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/leitura_cenario.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

std::string Bytes(std::istream& entrada) {
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<std::string> LinhasDoCenario(const std::string& bytes) {
    std::vector<std::string> linhas = DivideLinhas(bytes);
    for (std::string& linha : linhas) linha = Latin1ParaUtf8(linha);
    return linhas;
}

std::optional<std::string> BytesDoArquivo(const std::string& caminho) {
    try {
        if (caminho == "-") {
            std::string bytes = Bytes(std::cin);
            // Standard input hides its read errors as an early end.
            if (std::ferror(stdin)) return std::nullopt;
            return bytes;
        }
        std::ifstream arquivo(caminho, std::ios::binary);
        if (!arquivo) return std::nullopt;
        return Bytes(arquivo);
    } catch (const std::ios_base::failure&) {
        // A read that fails halfway (a directory, a device error) raises this.
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> LeArquivoDeCenario(const std::string& caminho) {
    const auto bytes = BytesDoArquivo(caminho);
    if (!bytes) return std::nullopt;
    return LinhasDoCenario(*bytes);
}

}  // namespace tardomil
