// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/texto_configuracao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tardomil;

namespace {

// One input text with the two ways of splitting it. The two expected lists differ only for an
// empty text or one that ends in a break: "a\r\n" reads as one line, yet saves as "a" plus an
// empty line.
struct CasoLinhas {
    std::string texto;
    std::vector<std::string> lidas;   // a final break ends the last line
    std::vector<std::string> salvas;  // a final break begins an empty one
};

class DivideLinhasTest : public testing::TestWithParam<CasoLinhas> {};

TEST_P(DivideLinhasTest, QuebraEmCrLfLfOuCr) {
    EXPECT_EQ(DivideLinhas(GetParam().texto), GetParam().lidas);
    EXPECT_EQ(DivideLinhas(GetParam().texto, QuebraFinal::AbreUmaLinha), GetParam().salvas);
}

// In "a\n\r\nb\r\rc" only the CR LF pair counts as one break. The LF before it and each of the two
// CRs stand alone, so an empty line falls on both sides of "b".
INSTANTIATE_TEST_SUITE_P(
    Casos, DivideLinhasTest,
    testing::Values(CasoLinhas{"", {}, {""}}, CasoLinhas{"a", {"a"}, {"a"}},
                    CasoLinhas{"a\r\nb", {"a", "b"}, {"a", "b"}}, CasoLinhas{"a\nb\n", {"a", "b"}, {"a", "b", ""}},
                    CasoLinhas{"a\rb\r", {"a", "b"}, {"a", "b", ""}},
                    CasoLinhas{"a\r\n\r\nb", {"a", "", "b"}, {"a", "", "b"}}, CasoLinhas{"\n", {""}, {"", ""}},
                    CasoLinhas{"a\r\n", {"a"}, {"a", ""}},
                    CasoLinhas{"a\n\r\nb\r\rc", {"a", "", "b", "", "c"}, {"a", "", "b", "", "c"}}));

TEST(JuntaLinhas, DevolveOTextoQueSeSalva) {
    // The inputs use only '\n' because that is the break JuntaLinhas puts back, whatever
    // DivideLinhas read. AbreUmaLinha is needed: without it the final break of "a\nb\n" would be
    // lost.
    for (const std::string texto : {"", "a", "a\nb\n", "\n\n", "1\n3 7\n"})
        EXPECT_EQ(JuntaLinhas(DivideLinhas(texto, QuebraFinal::AbreUmaLinha)), texto) << texto;
}

TEST(ArquivoDeConfiguracao, IdaEVoltaEmLatin1ComCrLf) {
    // In Latin-1 the byte E1 is "á" and FF is "ÿ". The space after \xE1 also ends the hex escape.
    const std::string bytes = "2\r\n3 7\r\nol\xE1 \xFF";
    const auto linhas = DivideLinhas(Latin1ParaUtf8(bytes));
    EXPECT_EQ(linhas, (std::vector<std::string>{"2", "3 7", "olá ÿ"}));
    EXPECT_EQ(ConteudoDoArquivo(linhas), bytes);
    EXPECT_EQ(ConteudoDoArquivo({}), "");
    // CR LF goes between lines, not after each, so a final break exists only where the last line
    // is empty.
    EXPECT_EQ(ConteudoDoArquivo({"a", ""}), "a\r\n");
}

TEST(ArquivoDeConfiguracao, CaractereForaDoLatin1NaoCabe) {
    // "€" is U+20AC, beyond the last Latin-1 character, U+00FF. The lone \xC3 below is a lead byte
    // without its continuation, so it is no character at all.
    EXPECT_FALSE(ConteudoDoArquivo({"2", "€"}).has_value());
    EXPECT_FALSE(ConteudoDoArquivo({"\xC3"}).has_value());
}

TEST(EhUtf8, SoSequenciasBemFormadas) {
    // The last entry is U+10FFFF, the highest code point there is; F4 90 80 80 in the list below
    // is the one just after it.
    for (const std::string bom : {"", "abc", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(EhUtf8(bom)) << testing::PrintToString(bom);
    for (const std::string mau : {
             "\xE9",              // Latin-1
             "\xC3",              // cut short
             "\x80",              // a stray continuation byte
             "\xC0\xB1",          // overlong
             "\xE0\x80\xB1",      // overlong in three bytes
             "\xED\xA0\x80",      // a surrogate
             "\xF4\x90\x80\x80",  // above U+10FFFF
             "\xC3\x28",          // a continuation that is not one
         })
        EXPECT_FALSE(EhUtf8(mau)) << testing::PrintToString(mau);
}

}  // namespace
