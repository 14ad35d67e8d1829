// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "exercicios/base64url.h"
#include "exercicios/instante.h"
#include "exercicios/resposta.h"

namespace tardomil {
namespace {

TEST(Base64Url, IdaEVoltaEmTodoTamanhoEByte) {
    std::string bytes;
    // Lengths 0 to 299 cover each remainder by 3, which decides how the last group is coded. As 37
    // is odd, the first 256 bytes appended take every value once.
    for (int i = 0; i < 300; ++i) {
        const std::string codificado = CodificaBase64Url(bytes);
        EXPECT_EQ(codificado.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        EXPECT_EQ(DecodificaBase64Url(codificado), bytes);
        bytes += static_cast<char>(i * 37 % 256);
    }
    // The bits 11111011 11111111 split into 62, 63 and 60, so both URL-specific characters appear.
    EXPECT_EQ(CodificaBase64Url("\xfb\xff"), "-_8");
    EXPECT_EQ(DecodificaBase64Url("YWJj"), "abc");
    // Padding is accepted when decoding, though the encoder does not write it.
    EXPECT_EQ(DecodificaBase64Url("YQ=="), "a");
}

TEST(Base64Url, RecusaOQueNenhumaCodificacaoDa) {
    // One or five characters leave a last one alone, whose 6 bits cannot fill a byte.
    for (const char* texto : {"YW+j", "YW/j", "Y", "YWJjZ", "YW j", "%41"})
        EXPECT_FALSE(DecodificaBase64Url(texto)) << texto;
}

TEST(Instante, EscreveISO8601EmUTC) {
    EXPECT_EQ(TextoDoInstante(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(TextoDoInstante(951'782'400'000), "2000-02-29T00:00:00.000Z");
    EXPECT_EQ(TextoDoInstante(1'746'193'510'250), "2025-05-02T13:45:10.250Z");
    EXPECT_EQ(TextoDoInstante(4'107'542'399'999), "2100-02-28T23:59:59.999Z");
    EXPECT_EQ(TextoDoInstante(kUltimoInstante), "9999-12-31T23:59:59.999Z");
    // Instants outside the range are clamped to its ends.
    EXPECT_EQ(TextoDoInstante(-5), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(TextoDoInstante(INT64_MAX), "9999-12-31T23:59:59.999Z");
}

TEST(NumeroDigitado, AceitaVirgulaOuPonto) {
    EXPECT_EQ(LeNumeroDigitado("7"), 7.0);
    EXPECT_EQ(LeNumeroDigitado(" 2,5 "), 2.5);
    EXPECT_EQ(LeNumeroDigitado("-1.25"), -1.25);
    EXPECT_EQ(LeNumeroDigitado("+0,001"), 0.001);
    for (const char* texto : {"", " ", "1,2,3", "1e3", "inf", "nan", "0x10", "7 8", ",", "-", "1234567890123456"})
        EXPECT_FALSE(LeNumeroDigitado(texto)) << texto;
}

}  // namespace
}  // namespace tardomil
