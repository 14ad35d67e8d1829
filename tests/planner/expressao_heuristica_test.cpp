// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/expressao_heuristica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "planner/variante.h"

using namespace tardomil;

namespace {

// The reference points into the variant passed in, so the caller must keep that variant in a named
// local for as long as it uses the expression. On a compile error the failure is recorded with the
// error's text first, and then std::get throws and ends the test.
const TExpressaoHeuristica& Compilada(const std::variant<TExpressaoHeuristica, TErroExpressao>& resultado) {
    if (const auto* erro = std::get_if<TErroExpressao>(&resultado)) ADD_FAILURE() << erro->Texto();
    return std::get<TExpressaoHeuristica>(resultado);
}

// The nesting limit reached exactly, and one past it.
std::string Aninhada(int32_t niveis) { return std::string(static_cast<size_t>(niveis), '(') + "adx" + std::string(static_cast<size_t>(niveis), ')'); }

// Cell (8, 6) at t = 3 measured to the goal cell (10, 7): dx = 2, dy = 1; and cell
// (12, 3) at t = 0 to the same goal: dx = -2, dy = 4.
TEST(ExpressaoHeuristica, ValoresNumasCelulas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each expression has one expected value for each of the two cells, because a wrong sign or a
    // swapped dx and dy can go unseen in a single cell.
    struct Caso {
        std::string texto;
        double em8x6;   // (8, 6), t = 3
        double em12x3;  // (12, 3), t = 0
    };
    // In the first cell ady is 1, so adx / (ady - 1) divides 2 by 0 and must give NaN, not the
    // infinity of plain floating point; in the second it is 2 / 3. The second cell has dx = -2, so
    // sqrt(dx) is NaN there, and max must hand it on instead of choosing ady = 4. Leading zeros in
    // a number are allowed: 0.25 * 2 + 007.50 is 8.
    const Caso casos[] = {
        {"dx", 2, -2},
        {"dy", 1, 4},
        {"adx + ady", 3, 6},
        {"max(adx, ady)", 2, 4},
        {"min(adx, ady, 1.5)", 1, 1.5},
        {"t", 3, 0},
        {"x * 100 + y", 806, 1203},
        {"1 + 2 * 3 - 4 / 8", 6.5, 6.5},  // products before sums, left to right
        {"(1 + 2) * 3", 9, 9},
        {"10 - 4 - 3", 3, 3},
        {"-dx", -2, 2},
        {"- -dx", 2, -2},
        {"2 * -ady", -2, -8},
        {"abs(dx - dy)", 1, 6},
        {"sqrt(adx * adx + ady * ady)", std::sqrt(5.0), std::sqrt(20.0)},
        {"0.25 * adx + 007.50", 8, 8},
        {"adx / (ady - 1)", nan, 2.0 / 3.0},  // a division by zero is NaN
        {"max(sqrt(dx), ady)", std::sqrt(2.0), nan},  // NaN passes through max
        {"min(dx, 1) * 0 + 5", 5, 5},
        {Aninhada(TExpressaoHeuristica::ProfundidadeMaxima), 2, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto resultado = TExpressaoHeuristica::Compila(c.texto);
        const TExpressaoHeuristica& e = Compilada(resultado);
        // The text is kept exactly as it was given, spaces included, as in "- -dx".
        EXPECT_EQ(e.Texto(), c.texto);
        // The arguments are the cell, its time and the goal cell; dx and dy are goal minus cell,
        // so they are negative once the cell is past the goal.
        const double a = e.Avalia(ValoresHeuristica({8, 6}, 3, {10, 7}));
        const double b = e.Avalia(ValoresHeuristica({12, 3}, 0, {10, 7}));
        // NaN is not equal to itself, so an expected NaN needs its own check; the equality check
        // would fail even on the right answer.
        if (std::isnan(c.em8x6)) EXPECT_TRUE(std::isnan(a)) << a; else EXPECT_DOUBLE_EQ(a, c.em8x6);
        if (std::isnan(c.em12x3)) EXPECT_TRUE(std::isnan(b)) << b; else EXPECT_DOUBLE_EQ(b, c.em12x3);
    }
}

TEST(ExpressaoHeuristica, HDeUmValorFicaEntreZeroEDezMilEmMilesimos) {
    struct Caso {
        double valor;
        double h;
        bool fora;
    };
    // H is rounded to thousandths and then held between 0 and 10000: 1.23456 becomes 1.235 and
    // 0.0004 becomes 0. Rounding alone does not count as out of range, so both have fora false.
    // NaN is out of range and takes the top value, as plus infinity does.
    const Caso casos[] = {
        {3, 3, false},
        {1.23456, 1.235, false},
        {0.0004, 0, false},
        {-3, 0, true},
        {12000, 10000, true},
        {std::numeric_limits<double>::infinity(), 10000, true},
        {-std::numeric_limits<double>::infinity(), 0, true},
        {std::numeric_limits<double>::quiet_NaN(), 10000, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(HDoValor(c.valor), c.h) << c.valor;
        EXPECT_EQ(ForaDaFaixa(c.valor), c.fora) << c.valor;
    }
}

TEST(ExpressaoHeuristica, TextoMalFormadoDizAColunaEOQueFalta) {
    struct Caso {
        std::string texto;
        std::string erro;
    };
    // Columns count from 1, and a missing piece is reported one past the end: "max(adx, ady" has
    // 12 characters, so column 13. A wrong number of arguments is reported at the function's name
    // instead, which is column 5 in "2 * abs(dx, dy)". Signs use up nesting levels just as
    // parentheses do, so the 33rd of 35 minus signs is the one refused. "adx + " is 6 characters,
    // and 195 digits more make 201, one over the limit.
    const Caso casos[] = {
        {"", "coluna 1: expressão vazia"},
        {"   ", "coluna 4: expressão vazia"},
        {"max(adx, ady", "coluna 13: esperado ',' ou ')'"},
        {"(adx + 1", "coluna 9: esperado ')'"},
        {"2 * (adx + 1", "coluna 13: esperado ')'"},
        {"adx + ady)", "coluna 10: ')' sem '(' correspondente"},
        {"adx +", "coluna 6: esperado um número, um nome ou '('"},
        {"* 2", "coluna 1: esperado um número, um nome ou '('"},
        {"adx ady", "coluna 5: esperado um operador (+, -, *, /) ou o fim da expressão"},
        {"2adx", "coluna 2: esperado um operador (+, -, *, /) ou o fim da expressão"},
        {"adx # 2", "coluna 5: caractere inesperado '#'"},
        {"max(adx; 2)", "coluna 8: caractere inesperado ';'"},
        {"ádx", "coluna 1: caractere inesperado 'á'"},
        {"max(ádx, 1)", "coluna 5: caractere inesperado 'á'"},
        {"distancia + 1", "coluna 1: nome desconhecido 'distancia': use dx, dy, adx, ady, t, x, y, min, max, abs ou sqrt"},
        {"ADX", "coluna 1: nome desconhecido 'ADX': use dx, dy, adx, ady, t, x, y, min, max, abs ou sqrt"},
        {"1 + max adx", "coluna 9: esperado '(' depois de 'max'"},
        {"min(adx)", "coluna 1: 'min' recebe pelo menos dois argumentos"},
        {"2 * abs(dx, dy)", "coluna 5: 'abs' recebe um só argumento"},
        {"1.", "coluna 3: esperado um algarismo depois do ponto"},
        {".5", "coluna 1: esperado um algarismo antes do ponto"},
        {"1,5 * adx", "coluna 2: esperado um operador (+, -, *, /) ou o fim da expressão"},
        {Aninhada(TExpressaoHeuristica::ProfundidadeMaxima + 1),
         "coluna 33: expressão aninhada demais: no máximo 32 níveis"},
        {std::string(35, '-') + "1", "coluna 33: expressão aninhada demais: no máximo 32 níveis"},
        {"adx + " + std::string(195, '1'), "coluna 201: expressão longa demais: no máximo 200 caracteres"},
    };
    for (const Caso& c : casos) {
        const auto resultado = TExpressaoHeuristica::Compila(c.texto);
        // This has to be fatal, since std::get on the next line would throw if the text had
        // compiled.
        ASSERT_TRUE(std::holds_alternative<TErroExpressao>(resultado)) << c.texto;
        EXPECT_EQ(std::get<TErroExpressao>(resultado).Texto(), c.erro) << c.texto;
    }
    // 200 characters are still allowed.
    EXPECT_TRUE(std::holds_alternative<TExpressaoHeuristica>(TExpressaoHeuristica::Compila("adx + " + std::string(194, '1'))));
}

TEST(VarianteDoTexto, NomeOuExpressao) {
    TVariantePlanejador variante;
    // An empty result means success; an error is returned only for a text that is neither a known
    // name nor a valid expression.
    EXPECT_EQ(DefineHeuristica(variante, "chebyshev"), std::nullopt);
    EXPECT_EQ(variante.Heuristica, TipoHeuristica::Chebyshev);
    EXPECT_EQ(variante.Expressao, nullptr);

    EXPECT_EQ(DefineHeuristica(variante, "max(adx, ady)"), std::nullopt);
    EXPECT_EQ(variante.Heuristica, TipoHeuristica::Expressao);
    ASSERT_NE(variante.Expressao, nullptr);
    EXPECT_EQ(NomeDaHeuristica(variante), "max(adx, ady)");

    // A text that is neither leaves the variant as it was.
    const auto erro = DefineHeuristica(variante, "max(adx");
    ASSERT_TRUE(erro.has_value());
    EXPECT_EQ(erro->Texto(), "coluna 8: esperado ',' ou ')'");
    EXPECT_EQ(NomeDaHeuristica(variante), "max(adx, ady)");

    TVariantePlanejador outra;
    ASSERT_EQ(DefineHeuristica(outra, "max(adx, ady)"), std::nullopt);
    // The two expressions were compiled separately, so equality has to compare what they hold and
    // not where they are stored.
    EXPECT_EQ(outra, variante) << "a mesma expressão, compilada duas vezes";
    ASSERT_EQ(DefineHeuristica(outra, "max(ady, adx)"), std::nullopt);
    // Swapping the arguments of max leaves the value the same, yet the variants differ: equality
    // does not look for expressions that merely give equal results.
    EXPECT_NE(outra, variante);
    ASSERT_EQ(DefineHeuristica(outra, "zero"), std::nullopt);
    // Choosing a name after an expression must also drop the expression, or this variant would
    // differ from one built with the name alone.
    EXPECT_EQ(outra, (TVariantePlanejador{TipoHeuristica::Zero, TipoPlanejador::Tempo}));
}

TEST(VarianteDoTexto, NomesDasVariantes) {
    const std::string nomes[] = {"tempo × manhattan", "tempo × chebyshev", "tempo × zero", "sem-tempo × manhattan"};
    // The loop runs to the size of kVariantesComparadas, so nomes needs one entry for each
    // compared variant, in the same order.
    for (size_t i = 0; i < kVariantesComparadas.size(); ++i) EXPECT_EQ(NomeDaVariante(kVariantesComparadas[i]), nomes[i]);

    TVariantePlanejador variante;
    variante.Desempate = *DesempateDoNome("livro");
    ASSERT_EQ(DefineHeuristica(variante, "max(adx, ady)"), std::nullopt);
    // The tie-break is added after a comma when it is set to "livro"; the four names above carry
    // no such ending.
    EXPECT_EQ(NomeDaVariante(variante), "tempo × max(adx, ady), desempate do livro");
    EXPECT_EQ(DesempateDoNome("programa"), TipoDesempate::Programa);
    EXPECT_EQ(DesempateDoNome("textbook"), std::nullopt);
}

}  // namespace
