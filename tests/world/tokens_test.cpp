// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/tokens.h"

#include <gtest/gtest.h>

#include "world/erro.h"

using namespace tardomil;

namespace {

// The expected tokens keep their quote marks, since DivideTokens splits the line without stripping
// them.
struct CasoTokens {
    const char* linha;
    std::vector<std::string> tokens;
};

class DivideTokensTest : public testing::TestWithParam<CasoTokens> {};

TEST_P(DivideTokensTest, SeparaSoNosEspacosForaDeAspas) {
    EXPECT_EQ(DivideTokens(GetParam().linha), GetParam().tokens);
}

// Runs of spaces give no empty tokens, a tab does not separate, and a quoted stretch may start in
// the middle of a token. In 'a"b" c the double quote takes over from the single one, the next
// double quote closes the stretch, and the space then splits off c. In 'a "b ' c" d each mark
// replaces the one awaited before it, so the stretch never closes and the whole line is one token.
INSTANTIATE_TEST_SUITE_P(Casos, DivideTokensTest,
                         testing::Values(CasoTokens{"", {}}, CasoTokens{"    ", {}}, CasoTokens{"3 7", {"3", "7"}},
                                         CasoTokens{"  3   7  ", {"3", "7"}}, CasoTokens{"3\t7", {"3\t7"}},
                                         CasoTokens{"\"3 7\"", {"\"3 7\""}}, CasoTokens{"'3 7' 9", {"'3 7'", "9"}},
                                         CasoTokens{"a'b c'd e", {"a'b c'd", "e"}},
                                         // a mark of the other kind inside a stretch becomes the awaited one
                                         CasoTokens{"'a\"b\" c", {"'a\"b\"", "c"}},
                                         CasoTokens{"'a \"b ' c\" d", {"'a \"b ' c\" d"}},
                                         // a stretch left open runs to the end of the line
                                         CasoTokens{"1 \"2 3", {"1", "\"2 3"}}));

// The value is a signed 32-bit one, so a hexadecimal text with the top bit set is expected as a
// negative number.
struct CasoInteiro {
    const char* texto;
    int32_t valor;
};

class StrToIntValidoTest : public testing::TestWithParam<CasoInteiro> {};

TEST_P(StrToIntValidoTest, Converte) { EXPECT_EQ(StrToInt(GetParam().texto), GetParam().valor); }

// Hexadecimal may fill all 32 bits, so $FFFFFFFF gives -1, while a decimal must fit the signed
// range. Leading zeros do not count toward the limit: $000000001 has nine digits and is still 1.
INSTANTIATE_TEST_SUITE_P(Casos, StrToIntValidoTest,
                         testing::Values(CasoInteiro{"2", 2}, CasoInteiro{"  2", 2}, CasoInteiro{"+2", 2},
                                         CasoInteiro{"-7", -7}, CasoInteiro{"007", 7}, CasoInteiro{"$A", 10},
                                         CasoInteiro{"xff", 255}, CasoInteiro{"X1f", 31}, CasoInteiro{"0x10", 16},
                                         CasoInteiro{"0X10", 16}, CasoInteiro{"$FFFFFFFF", -1},
                                         CasoInteiro{"$80000000", INT32_MIN}, CasoInteiro{"$000000001", 1},
                                         CasoInteiro{"2147483647", INT32_MAX}, CasoInteiro{"-2147483648", INT32_MIN},
                                         CasoInteiro{"0", 0}, CasoInteiro{"-0", 0}));

class StrToIntInvalidoTest : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntInvalidoTest, NomeiaOTextoNoErro) {
    // The message must quote the text exactly as given, spaces and tabs included, so the expected
    // string is built from this copy.
    const std::string texto = GetParam();
    try {
        StrToInt(texto);
        FAIL() << "converteu " << texto;
    } catch (const EErro& e) {
        EXPECT_EQ(std::string(e.what()), "'" + texto + "' is not a valid integer value");
    }
}

// Spaces may come before a number but not after it, and a tab is refused in either place. A sign
// or a prefix needs digits behind it, and a sign does not combine with hexadecimal. 2147483648 and
// -2147483649 lie just one past each end of the range.
INSTANTIATE_TEST_SUITE_P(Casos, StrToIntInvalidoTest,
                         testing::Values("", " ", "2 ", "2.0", "1e3", "2a", "dois", "\t2", "2\t7", "'2'", "+", "-", "$",
                                         "0x", "-$A", "$123456789", "$G", "2147483648", "-2147483649",
                                         "99999999999999999999", "+-1", "0x-1"));

}  // namespace
