// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/texto_configuracao.h"

#include <cstdint>

namespace tardomil {

// Carries text between its forms: split into lines or joined, checked as UTF-8, and converted to
// and from Latin-1 bytes. The conversions walk the bytes once, from left to right.
// ConteudoDoArquivo goes from UTF-8 lines to file bytes through AcrescentaLatin1, which undoes
// what Latin1ParaUtf8 does to each character.
std::vector<std::string> DivideLinhas(const std::string& texto, QuebraFinal quebraFinal) {
    std::vector<std::string> linhas;
    std::string atual;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') {
            atual += c;
            continue;
        }
        // Skips the LF of a CR LF pair, which would otherwise count as a second break and add an
        // empty line.
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        linhas.push_back(std::move(atual));
        // A moved-from string has an unspecified value, so it is cleared before the next line
        // gathers.
        atual.clear();
    }
    if (!atual.empty() || quebraFinal == QuebraFinal::AbreUmaLinha) linhas.push_back(std::move(atual));
    return linhas;
}

std::string JuntaLinhas(const std::vector<std::string>& linhas) {
    std::string texto;
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (i > 0) texto += '\n';
        texto += linhas[i];
    }
    return texto;
}

bool EhUtf8(std::string_view texto) {
    for (size_t i = 0; i < texto.size();) {
        const auto primeiro = static_cast<unsigned char>(texto[i]);
        size_t continuacoes = 0;
        uint32_t codigo = 0;
        if (primeiro < 0x80) {
            ++i;
            continue;
        } else if (primeiro >= 0xC2 && primeiro <= 0xDF) {
            continuacoes = 1;
            codigo = primeiro & 0x1Fu;
        } else if (primeiro >= 0xE0 && primeiro <= 0xEF) {
            continuacoes = 2;
            codigo = primeiro & 0x0Fu;
        } else if (primeiro >= 0xF0 && primeiro <= 0xF4) {
            continuacoes = 3;
            codigo = primeiro & 0x07u;
        } else {
            return false;
        }
        // The bytes left include the lead byte, so they must outnumber the continuations: a
        // three-byte lead with two bytes left gives 2 <= 2 and fails.
        if (texto.size() - i <= continuacoes) return false;
        for (size_t k = 1; k <= continuacoes; ++k) {
            const auto byte = static_cast<unsigned char>(texto[i + k]);
            if ((byte & 0xC0u) != 0x80u) return false;
            codigo = (codigo << 6) | (byte & 0x3Fu);
        }
        // Overlong two-byte forms need no test here, since the leads 0xC0 and 0xC1 are refused
        // above. E0 80 80 passes the lead test but decodes to 0, below 0x800.
        const bool curto = (continuacoes == 2 && codigo < 0x800) || (continuacoes == 3 && codigo < 0x10000);
        if (curto || (codigo >= 0xD800 && codigo <= 0xDFFF) || codigo > 0x10FFFF) return false;
        i += continuacoes + 1;
    }
    return true;
}

std::string Latin1ParaUtf8(const std::string& bytes) {
    std::string texto;
    texto.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            texto += c;
        } else {
            // Two bytes are enough up to U+00FF: 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 =
            // 0xA9.
            texto += static_cast<char>(0xC0 | (b >> 6));
            texto += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return texto;
}

namespace {

// Appends the Latin-1 byte of each character; false on a character above U+00FF.
bool AcrescentaLatin1(const std::string& utf8, std::string& saida) {
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            saida += static_cast<char>(b);
            continue;
        }
        // Only the leads 0xC2 and 0xC3 encode U+0080 to U+00FF; a higher lead, a stray
        // continuation or a cut pair falls through to the failure.
        if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size()) {
            const auto seguinte = static_cast<unsigned char>(utf8[i + 1]);
            if ((seguinte & 0xC0) == 0x80) {
                // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
                saida += static_cast<char>(((b & 0x03) << 6) | (seguinte & 0x3F));
                ++i;
                continue;
            }
        }
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ConteudoDoArquivo(const std::vector<std::string>& linhas) {
    std::string bytes;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // The break goes before each line but the first, so a final empty line leaves the text
        // ending in CR LF: "a" and "" give "a\r\n".
        if (i > 0) bytes += "\r\n";
        if (!AcrescentaLatin1(linhas[i], bytes)) return std::nullopt;
    }
    return bytes;
}

}  // namespace tardomil
