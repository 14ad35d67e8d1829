// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "world/entidades.h"

namespace tardomil {

// What a heuristic expression reads, for a node's cell at its time index and one goal
// cell of the search. dx and dy are signed: the goal cell's column (row) minus the
// node's, so dx > 0 when the goal lies to the right.
enum class VariavelHeuristica : uint8_t { Dx, Dy, Adx, Ady, T, X, Y };
inline constexpr size_t kVariaveisHeuristica = 7;
using TValoresHeuristica = std::array<double, kVariaveisHeuristica>;

// The values of the variables for the cell at time index t measured to destino.
TValoresHeuristica ValoresHeuristica(const TEstado& celula, int32_t t, const TEstado& destino);

// Why a text is not an expression, and where: Coluna counts characters from 1.
struct TErroExpressao {
    int32_t Coluna = 1;
    std::string Mensagem;

    // "coluna 7: esperado ')'"
    std::string Texto() const;
    bool operator==(const TErroExpressao&) const = default;
};

// A heuristic written by the user: numbers (integers and decimals with a point), the
// variables above, + - * /, unary minus, min and max (two or more arguments), abs,
// sqrt and parentheses. It is compiled once into a program for a small stack machine
// and run for every node against every goal cell, without a tree walk or an
// allocation. Arithmetic is IEEE double: NaN (0/0, a square root of a negative, and
// any division by zero, which is defined as NaN) passes through every operation,
// min and max included, and HDoValor makes an H of it.
class TExpressaoHeuristica {
public:
    static constexpr int32_t ComprimentoMaximo = 200;  // characters
    // Parentheses, function arguments and unary minus opened one inside another.
    static constexpr int32_t ProfundidadeMaxima = 32;

    static std::variant<TExpressaoHeuristica, TErroExpressao> Compila(std::string_view texto);

    // The text as it was compiled.
    const std::string& Texto() const { return texto_; }

    // The expression's value, NaN and infinities included.
    double Avalia(const TValoresHeuristica& valores) const;

private:
    friend class TCompiladorExpressao;

    enum class Operacao : uint8_t {
        Numero, Variavel, Soma, Diferenca, Produto, Quociente, Oposto, Menor, Maior, Absoluto, Raiz
    };
    struct Instrucao {
        Operacao Tipo = Operacao::Numero;
        uint8_t Variavel = 0;
        double Numero = 0;
    };

    // Every nesting level holds at most three operands waiting (the left side of a
    // sum, of a product and the arguments of a min or max gathered so far), so this
    // many places suffice.
    static constexpr size_t AlturaDaPilha = 3 * (ProfundidadeMaxima + 1) + 1;

    std::string texto_;
    std::vector<Instrucao> programa_;
};

// The H that a value gives: NaN becomes 10000 (as far as H goes), anything outside
// 0 to 10000 is brought to the nearer end, and the rest is rounded to thousandths,
// the resolution at which the open list compares F (planner/ORDEM.md).
double HDoValor(double valor);
// NaN or outside 0 to 10000: HDoValor changed more than the rounding.
bool ForaDaFaixa(double valor);

}  // namespace tardomil
