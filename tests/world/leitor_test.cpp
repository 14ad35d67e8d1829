// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/erro.h"
#include "world/leitor_configuracao.h"

using namespace tardomil;

namespace {

// Writes down each entity the loader reports, in order.
class TOuvinteAnotador : public TOuvinteLeitura {
public:
    // One entry per callback, the name first and then its numbers after single spaces, so the
    // tests compare both content and order.
    std::vector<std::string> Lidos;

    void RoboLido(const TEstado& r) override { Anota("robo", {r.X, r.Y}); }
    void BolaLida(const TBola& b) override { Anota("bola", {b.X, b.Y}); }
    // The callback also comes when no goalkeeper plays; GoleiroNoCampo picks the name, so the line
    // "0 0" is noted as "sem goleiro 0 0".
    void GoleiroLido(const TGoleiro& g) override { Anota(GoleiroNoCampo(g) ? "goleiro" : "sem goleiro", {g.X, g.Y}); }
    // GolX2 is left out of the entry, so a test that cares about it has to look at the data
    // itself.
    void GolLido(const TArquivoDados& d) override { Anota("gol", {d.GolX1, d.GolY1, d.GolY2}); }
    void AdversarioLido(const TAdversario& a) override { Anota("adversario", {a.X, a.Y, a.Dx, a.Dy}); }

private:
    void Anota(std::string texto, std::vector<int32_t> valores) {
        for (int32_t v : valores) texto.append(" ").append(std::to_string(v));
        Lidos.push_back(texto);
    }
};

// The listener is local, so its list is lost if LeConfiguracao throws; a test of a failed load
// must keep its own listener outside the try.
std::vector<std::string> Le(const std::vector<std::string>& linhas, TArquivoDados& dados) {
    TOuvinteAnotador ouvinte;
    LeConfiguracao(linhas, dados, ouvinte);
    return ouvinte.Lidos;
}

TEST(LeConfiguracao, ContaCadaEntidadeNaOrdemDoTexto) {
    TArquivoDados dados;
    // The first line, "2", gives no entry of its own. The goal line "20 5 5" comes back with last
    // row 9, that is 5 + 5 - 1.
    const auto lidos = Le({"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"}, dados);
    EXPECT_EQ(lidos, (std::vector<std::string>{"robo 3 7", "bola 10 7", "sem goleiro 0 0", "gol 20 5 9",
                                               "adversario 15 3 0 1", "adversario 15 11 0 -1"}));
    EXPECT_EQ(dados.Objetivo, (TEstado{10, 7}));
    EXPECT_EQ(dados.GolX2, 20);
}

TEST(LeConfiguracao, LinhaPuladaNaoEhContada) {
    TArquivoDados dados;
    // "3 7 1" has one number too many for the robot and "20 5" one too few for the goal: neither
    // is reported, and the lines after them are still read in their own roles.
    EXPECT_EQ(Le({"1", "3 7 1", "10 7", "4 2", "20 5", "1 1 0 0"}, dados),
              (std::vector<std::string>{"bola 10 7", "goleiro 4 2", "adversario 1 1 0 0"}));
}

TEST(LeConfiguracao, ErroNoMeioContaOQueLeuAntes) {
    TArquivoDados dados;
    TOuvinteAnotador ouvinte;
    try {
        // The bad token is the third of the last line, so that adversary is not reported even
        // though its first two numbers are valid.
        LeConfiguracao({"2", "3 7", "10 7", "5 5", "20 5 5", "15 3 0 1", "15 11 zero -1"}, dados, ouvinte);
        FAIL();
    } catch (const EErro& e) {
        EXPECT_STREQ(e.what(), "'zero' is not a valid integer value");
    }
    EXPECT_EQ(ouvinte.Lidos,
              (std::vector<std::string>{"robo 3 7", "bola 10 7", "goleiro 5 5", "gol 20 5 9", "adversario 15 3 0 1"}));
}

}  // namespace
