// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/leitura_cenario.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace tardomil;

namespace {

std::vector<std::string> Le(const std::string& bytes) { return LinhasDoCenario(bytes); }

using Linhas = std::vector<std::string>;

TEST(LinhasDoCenario, CadaQuebraTerminaUmaLinha) {
    const Linhas esperadas{"2", "3 7", "", "10 7"};
    EXPECT_EQ(Le("2\r\n3 7\r\n\r\n10 7\r\n"), esperadas);
    EXPECT_EQ(Le("2\n3 7\n\n10 7\n"), esperadas);
    EXPECT_EQ(Le("2\r3 7\r\r10 7\r"), esperadas);
    // No break follows "10 7" here and it is still returned, so the last line does not need one.
    EXPECT_EQ(Le("2\r\n3 7\n\r10 7"), esperadas) << "LF then CR are two breaks";
}

TEST(LinhasDoCenario, QuebraFinalNaoComecaOutraLinha) {
    EXPECT_EQ(Le(""), Linhas{});
    // One break closes one empty line, while empty input gives no line at all.
    EXPECT_EQ(Le("\r\n"), Linhas{""});
    EXPECT_EQ(Le("1\r\n\r\n"), (Linhas{"1", ""}));
}

TEST(LinhasDoCenario, CadaByteEhUmCaractereLatin1) {
    EXPECT_EQ(Le("a\xE7\xE3o\r\n\xFF"), (Linhas{"ação", "ÿ"}));
    // An octal escape stops after three digits, so the bytes are '1', NUL and '2'. The explicit
    // length 3 keeps the NUL from ending the string early.
    EXPECT_EQ(Le(std::string("1\0002", 3)), Linhas{std::string("1\0002", 3)});
}

TEST(LeArquivoDeCenario, ArquivoQueNaoPodeSerLidoNaoDaLinhas) {
    EXPECT_FALSE(LeArquivoDeCenario("/nao/existe/cenario.txt").has_value());
    EXPECT_FALSE(LeArquivoDeCenario(testing::TempDir()).has_value()) << "a directory";
}

TEST(LeArquivoDeCenario, LeOsBytesDoArquivo) {
    const std::string caminho = testing::TempDir() + "leitura_cenario_test.txt";
    {
        // Binary mode keeps \r\n from being translated on Windows. The inner block closes the
        // stream, so the bytes are flushed before the file is read back.
        std::ofstream arquivo(caminho, std::ios::binary);
        arquivo << "0\r\n1 \xE9";
    }
    EXPECT_EQ(LeArquivoDeCenario(caminho), (Linhas{"0", "1 é"}));
    std::remove(caminho.c_str());
}

}  // namespace
