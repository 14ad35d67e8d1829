// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/texto_configuracao.h"

namespace tardomil {

// Converts configuration text between its 8-bit file form and the UTF-8 lines used in memory.
// Reading takes two independent steps, splitting at line breaks and widening bytes to UTF-8;
// writing does both in reverse in one pass and gives up at the first character that does not fit.
// The round trip is not exact: lone CR or LF breaks come back as CR LF, and a final break is lost.
std::vector<std::string> DivideLinhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::string atual;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') {
            atual += c;
            continue;
        }
        // Consumes the LF of a CR LF pair; otherwise "a\r\nb" would yield an empty line between a
        // and b.
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        linhas.push_back(std::move(atual));
        atual.clear();
    }
    if (!atual.empty()) linhas.push_back(std::move(atual));
    return linhas;
}

std::string Latin1ParaUtf8(const std::string& bytes) {
    std::string texto;
    texto.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            texto += c;
        } else {
            // The top two bits go in the lead byte and the low six in the next: 0xE9 becomes 0xC3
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
        // Only lead bytes 0xC2 and 0xC3 encode U+0080 to U+00FF, so 0xC3 0xA9 gives back 0xE9.
        if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size()) {
            const auto seguinte = static_cast<unsigned char>(utf8[i + 1]);
            if ((seguinte & 0xC0) == 0x80) {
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
        if (i > 0) bytes += "\r\n";
        if (!AcrescentaLatin1(linhas[i], bytes)) return std::nullopt;
    }
    return bytes;
}

}  // namespace tardomil
