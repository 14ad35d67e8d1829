// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/comandos_edicao.h"

#include <gtest/gtest.h>

#include "memoria/janela_memoria.h"

using namespace tardomil;

namespace {

TEST(AtualizarCampo, ConfiguracaoSemPosicaoDeChuteAvisaComPontoFinal) {
    TJanelaMemoria janela;
    // Differs from the valid scene of the next test only in the third line, 10 2 instead of 10 7,
    // so that line alone brings the warning.
    janela.Configuracao = {"0", "3 7", "10 2", "0 0", "20 5 5"};
    Conduz(janela, BtnSalvarClick(janela));
    EXPECT_EQ(janela.Mensagens, std::vector<std::string>{"Configuração Inválida."});
    EXPECT_EQ(janela.Cor(10, 2), clWhite) << "a cena lida continua pintada";
}

TEST(AtualizarCampo, ConfiguracaoValidaNaoMostraNada) {
    TJanelaMemoria janela;
    janela.Configuracao = {"0", "3 7", "10 7", "0 0", "20 5 5"};
    Conduz(janela, BtnSalvarClick(janela));
    EXPECT_TRUE(janela.Mensagens.empty());
    EXPECT_TRUE(janela.Erros.empty());
}

TEST(AtualizarCampo, PrimeiraLinhaVaziaContaComoValida) {
    TJanelaMemoria janela;
    // The empty first line does not make the whole text empty: the scene is still read, and the
    // robot of the second line gets painted.
    janela.Configuracao = {"", "3 7"};
    Conduz(janela, BtnSalvarClick(janela));
    EXPECT_TRUE(janela.Mensagens.empty());
    EXPECT_EQ(janela.Cor(3, 7), clGreen);
}

TEST(BtnSalvarClick, TextoVazioNaoFazNada) {
    TJanelaMemoria janela;
    // The painted cell and the flag are set beforehand so that a save which cleared or reread the
    // scene would show.
    janela.PintaCelula(4, 4, clAqua);
    janela.GoleiroAtivo = true;
    Conduz(janela, BtnSalvarClick(janela));
    EXPECT_EQ(janela.Cor(4, 4), clAqua);
    EXPECT_TRUE(janela.GoleiroAtivo);
    EXPECT_TRUE(janela.Mensagens.empty());
}

TEST(BtnSalvarClick, ErroDeConversaoVaiParaACaixaDeErroComPonto) {
    TJanelaMemoria janela;
    janela.Configuracao = {"dois"};
    Conduz(janela, BtnSalvarClick(janela));
    EXPECT_EQ(janela.Erros, std::vector<std::string>{"'dois' is not a valid integer value."});
    EXPECT_TRUE(janela.Mensagens.empty());
}

// The order is that of character codes: '!' and ')' come before '.', so they get no period, while
// '/' comes right after it and does.
TEST(CaixaDeErro, PontoFinalSoQuandoOUltimoCaractereVemDepoisDoPonto) {
    EXPECT_EQ(TextoDaCaixaDeErro("abc"), "abc.");
    EXPECT_EQ(TextoDaCaixaDeErro("abc."), "abc.");
    EXPECT_EQ(TextoDaCaixaDeErro("abc!"), "abc!");
    EXPECT_EQ(TextoDaCaixaDeErro("(3)"), "(3)");
    EXPECT_EQ(TextoDaCaixaDeErro("abc/"), "abc/.");
    // In UTF-8 the ç ends in byte 0xA7, which counts as after '.' only when compared as unsigned.
    EXPECT_EQ(TextoDaCaixaDeErro("valor ç"), "valor ç.");
    EXPECT_EQ(TextoDaCaixaDeErro(""), "");
    using namespace std::string_literals;
    EXPECT_EQ(TextoDaCaixaDeErro("'x\0yz'"s), "'x\\0yz'") << "o NUL aparece escrito, e o texto segue";
    // Were the NUL escaped first, the text would end in the digit 0, which comes after '.', and
    // gain a period.
    EXPECT_EQ(TextoDaCaixaDeErro("valor\0"s), "valor\\0") << "o NUL vem antes do ponto";
}

TEST(PintaCelula, ForaDoCampoNaoFazNada) {
    TJanelaMemoria janela;
    janela.PintaCelula(24, 14, clBlue);
    EXPECT_EQ(janela.Cor(24, 14), clBlue);
    for (auto [x, y] : {std::pair{25, 0}, {0, 15}, {-1, 3}, {3, -1}}) janela.PintaCelula(x, y, clRed);
    int vermelhas = 0;
    // The whole field is searched because a bad index can land on another cell: stored row by row,
    // (25, 0) would be (0, 1).
    for (int32_t x = 0; x < 25; ++x)
        for (int32_t y = 0; y < 15; ++y) vermelhas += janela.Cor(x, y) == clRed;
    EXPECT_EQ(vermelhas, 0);
}

}  // namespace
