// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "exercicios/base64url.h"
#include "exercicios/instante.h"
#include "exercicios/resposta.h"
#include "exercicios/sha256.h"

namespace tardomil {
namespace {

struct CasoSha {
    std::string Bytes;
    const char* Digesto;
};

// The standard's own examples, and lengths about the blocks' edges (a padding of one
// block or two), against sha256sum.
TEST(Sha256, DaODigestoPadrao) {
    const CasoSha casos[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {"ação", "0664077f33cc3ebbaa4bbdacac0eb70e740983080f01dce29929e73b7785a7ad"},
    };
    for (const CasoSha& caso : casos) EXPECT_EQ(Sha256(caso.Bytes), caso.Digesto) << caso.Bytes.size() << " bytes";
}

TEST(Base64Url, IdaEVoltaEmTodoTamanhoEByte) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        const std::string codificado = CodificaBase64Url(bytes);
        EXPECT_EQ(codificado.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        EXPECT_EQ(DecodificaBase64Url(codificado), bytes);
        bytes += static_cast<char>(i * 37 % 256);
    }
    EXPECT_EQ(CodificaBase64Url("\xfb\xff"), "-_8");
    EXPECT_EQ(DecodificaBase64Url("YWJj"), "abc");
    EXPECT_EQ(DecodificaBase64Url("YQ=="), "a");
}

TEST(Base64Url, RecusaOQueNenhumaCodificacaoDa) {
    for (const char* texto : {"YW+j", "YW/j", "Y", "YWJjZ", "YW j", "%41"})
        EXPECT_FALSE(DecodificaBase64Url(texto)) << texto;
}

TEST(Instante, EscreveISO8601EmUTC) {
    EXPECT_EQ(TextoDoInstante(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(TextoDoInstante(951'782'400'000), "2000-02-29T00:00:00.000Z");
    EXPECT_EQ(TextoDoInstante(1'746'193'510'250), "2025-05-02T13:45:10.250Z");
    EXPECT_EQ(TextoDoInstante(4'107'542'399'999), "2100-02-28T23:59:59.999Z");
    EXPECT_EQ(TextoDoInstante(kUltimoInstante), "9999-12-31T23:59:59.999Z");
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
