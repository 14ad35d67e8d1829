// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/sha256.h"

#include <algorithm>
#include <cstring>

namespace tardomil {

namespace {

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Rotates right. n must be from 1 to 31, because with 0 the left shift would be by 32, which is
// undefined.
constexpr uint32_t Gira(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

// The first 32 bits of the fractional parts of the square roots of the first 8 primes.
TSha256::TSha256()
    : estado_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

// Mixes one block of exactly 64 bytes into estado_. All sums are meant to wrap at 32 bits, which
// uint32_t guarantees.
void TSha256::Bloco(const uint8_t* bloco) {
    uint32_t w[64];
    // Builds each word with its first byte highest, whatever the machine's byte order: 61 62 63 80
    // becomes 0x61626380.
    for (int t = 0; t < 16; ++t)
        w[t] = static_cast<uint32_t>(bloco[4 * t]) << 24 | static_cast<uint32_t>(bloco[4 * t + 1]) << 16 |
               static_cast<uint32_t>(bloco[4 * t + 2]) << 8 | static_cast<uint32_t>(bloco[4 * t + 3]);
    // Stretches the 16 words of the block to 64, each made from four earlier ones, so the order of
    // t matters.
    for (int t = 16; t < 64; ++t) {
        const uint32_t s0 = Gira(w[t - 15], 7) ^ Gira(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const uint32_t s1 = Gira(w[t - 2], 17) ^ Gira(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    uint32_t a = estado_[0], b = estado_[1], c = estado_[2], d = estado_[3];
    uint32_t e = estado_[4], f = estado_[5], g = estado_[6], h = estado_[7];
    for (int t = 0; t < 64; ++t) {
        const uint32_t t1 = h + (Gira(e, 6) ^ Gira(e, 11) ^ Gira(e, 25)) + ((e & f) ^ (~e & g)) + kK[t] + w[t];
        const uint32_t t2 = (Gira(a, 2) ^ Gira(a, 13) ^ Gira(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // t1 and t2 are taken from the old values before anything moves. The shift then runs from
        // h down to a, so that each variable receives its neighbour's value before that neighbour
        // is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const uint32_t novos[8] = {a, b, c, d, e, f, g, h};
    // Adds to the earlier state and does not replace it, which chains each block to those before
    // it.
    for (size_t i = 0; i < 8; ++i) estado_[i] += novos[i];
}

void TSha256::Acrescenta(std::string_view bytes) {
    totalDeBytes_ += bytes.size();
    const auto* dados = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t resto = bytes.size();
    while (resto > 0) {
        // Fewer than 64 bytes are waiting at this point, so cabem is at least 1 and the loop ends.
        // With 60 waiting and 10 arriving, 4 complete the block, Bloco runs, and the other 6 wait
        // for more.
        const size_t cabem = std::min(resto, pendente_.size() - quantosPendentes_);
        std::memcpy(pendente_.data() + quantosPendentes_, dados, cabem);
        quantosPendentes_ += cabem;
        dados += cabem;
        resto -= cabem;
        if (quantosPendentes_ == pendente_.size()) {
            Bloco(pendente_.data());
            quantosPendentes_ = 0;
        }
    }
}

std::string TSha256::Hexadecimal() {
    // A one bit, zeros up to 56 bytes of the last block, and the length in bits.
    const uint64_t bits = totalDeBytes_ * 8;
    // The 0x80 byte, the zeros and the 8 length bytes must end exactly on a block. With 3 bytes
    // waiting, 52 zeros give 3 + 1 + 52 + 8 = 64; with 60 the length no longer fits, and 59 zeros
    // give 128, two blocks.
    const size_t zeros = (quantosPendentes_ < 56 ? 55 : 119) - quantosPendentes_;
    std::string final(1, '\x80');
    final.append(zeros, '\0');
    // The length goes in with its highest byte first, like the words in Bloco.
    for (int i = 7; i >= 0; --i) final += static_cast<char>(bits >> (8 * i) & 0xFF);
    // This raises totalDeBytes_ too, so bits has to be read earlier. It leaves nothing waiting,
    // and a second call would hash the padding as data and give another digest.
    Acrescenta(final);
    static constexpr char kDigitos[] = "0123456789abcdef";
    std::string hexadecimal;
    // Eight words of eight digits, highest four bits first, make the 64 characters.
    for (const uint32_t palavra : estado_)
        for (int i = 28; i >= 0; i -= 4) hexadecimal += kDigitos[palavra >> i & 0xF];
    return hexadecimal;
}

std::string Sha256(std::string_view bytes) {
    TSha256 sha;
    sha.Acrescenta(bytes);
    return sha.Hexadecimal();
}

TFluxoSha256::int_type TFluxoSha256::overflow(int_type c) {
    // No put area is set, so single characters arrive here one by one. An eof carries no character
    // and hashes nothing.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        const char caractere = traits_type::to_char_type(c);
        sha_.Acrescenta(std::string_view(&caractere, 1));
    }
    // Returns something other than eof even when c is eof, since eof would mean failure to the
    // stream.
    return traits_type::not_eof(c);
}

std::streamsize TFluxoSha256::xsputn(const char* texto, std::streamsize n) {
    // Hashes a whole run of text in one call, without going through overflow for each character.
    sha_.Acrescenta(std::string_view(texto, static_cast<size_t>(n)));
    return n;
}

}  // namespace tardomil
