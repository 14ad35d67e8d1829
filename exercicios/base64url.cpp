// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/base64url.h"

#include <cstdint>

namespace tardomil {

namespace {

// Converts bytes to and from text at six bits a character, a character's position in kAlfabeto
// being its value both ways. The encoder packs three bytes into a 24-bit group and cuts it into
// characters; the decoder collects the characters' bits and takes a byte out whenever eight are
// there.
constexpr std::string_view kAlfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int ValorDoCaractere(char c) {
    const size_t onde = kAlfabeto.find(c);
    return onde == std::string_view::npos ? -1 : static_cast<int>(onde);
}

}  // namespace

std::string CodificaBase64Url(std::string_view bytes) {
    std::string texto;
    texto.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t grupo = 0;
        for (size_t k = 0; k < 3; ++k) grupo = grupo << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes give n + 1 characters: the single byte 0x41 makes the group 0x410000, whose top
        // two sixes are both 16, so "QQ" is written.
        for (size_t k = 0; k <= n; ++k) texto += kAlfabeto[(grupo >> (18 - 6 * k)) & 0x3F];
    }
    return texto;
}

std::optional<std::string> DecodificaBase64Url(std::string_view texto) {
    while (texto.ends_with('=')) texto.remove_suffix(1);
    // A lone last character carries six bits, too few for a byte.
    if (texto.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    bytes.reserve(texto.size() / 4 * 3 + 2);
    uint32_t acumulado = 0;
    int bits = 0;
    for (const char c : texto) {
        const int valor = ValorDoCaractere(c);
        if (valor < 0) return std::nullopt;
        acumulado = (acumulado << 6 | static_cast<uint32_t>(valor)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((acumulado >> bits) & 0xFF);
        }
    }
    return bytes;
}

}  // namespace tardomil
