// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/resposta.h"

#include "world/tabela_de_nomes.h"

namespace tardomil {

namespace {

// Converts a move's fate to its word and back, and reads the number a learner types. All three
// word functions go through this one table, so what is written can be read back and the list of
// accepted words cannot drift from either; a new fate needs a row here and a larger count.
constexpr TTabelaDeNomes<DestinoDoMovimento, 5> kDestinos = {{
    {DestinoDoMovimento::Mantido, "mantido"},
    {DestinoDoMovimento::Repetido, "repetido"},
    {DestinoDoMovimento::Chegada, "chegada"},
    {DestinoDoMovimento::Cruzamento, "cruzamento"},
    {DestinoDoMovimento::Bola, "bola"},
}};

}  // namespace

std::string_view PalavraDoDestinoDoMovimento(DestinoDoMovimento destino) { return NomeNaTabela(kDestinos, destino); }
std::optional<DestinoDoMovimento> DestinoDoMovimentoDaPalavra(std::string_view palavra) {
    return ValorNaTabela(kDestinos, palavra);
}
std::vector<std::string_view> PalavrasDosDestinosDoMovimento() { return NomesDaTabela(kDestinos); }

// Read digit by digit rather than with strtod, which follows the locale and takes
// "inf", hexadecimal and exponents that no learner means.
std::optional<double> LeNumeroDigitado(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    bool negativo = false;
    // At most one sign is taken, and it must touch the number: in "- 5" the space left after the
    // sign is refused by the loop.
    if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
        negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    // Counts leading zeros and decimals too. Fifteen digits stay below 2^53, so valor is still an
    // exact integer when the loop ends.
    constexpr size_t kDigitosMaximos = 15;  // exact in a double
    double valor = 0;
    double escala = 1;
    size_t digitos = 0;
    bool virgula = false;
    for (const char c : texto) {
        // A second separator falls through to the refusal, so "1.234,5" is no number.
        if ((c == ',' || c == '.') && !virgula) {
            virgula = true;
        } else if (c >= '0' && c <= '9') {
            if (++digitos > kDigitosMaximos) return std::nullopt;
            valor = valor * 10 + (c - '0');
            // The separator only scales: "2,5" gathers valor 25 and escala 10, and the single
            // division below gives 2.5 with one rounding.
            if (virgula) escala *= 10;
        } else {
            return std::nullopt;
        }
    }
    // Catches "", "-" and "," alone; ",5" and "5," pass.
    if (digitos == 0) return std::nullopt;
    valor /= escala;
    return negativo ? -valor : valor;
}

}  // namespace tardomil
