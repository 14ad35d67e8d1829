// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/tokens.h"

#include "world/erro.h"

namespace tardomil {

// Turns a configuration line into tokens and a token's text into a 32-bit integer. The splitter
// makes one pass, tracking which quotation mark is awaited, and never fails: an unclosed quotation
// simply runs to the end of the line. The conversion picks hexadecimal or decimal from the prefix,
// and each bad input ends in the same EErro carrying the whole text.
std::vector<std::string> DivideTokens(const std::string& linha) {
    std::vector<std::string> tokens;
    std::string atual;
    bool temToken = false;
    char aspaAguardada = 0;  // the quotation mark that closes the open stretch, or 0

    for (char c : linha) {
        if (aspaAguardada == 0 && c == ' ') {
            // Runs of spaces, and spaces at either end, produce no empty tokens.
            if (temToken) tokens.push_back(std::move(atual));
            atual.clear();
            temToken = false;
            continue;
        }
        if (c == '\'' || c == '"') {
            // A different mark inside an open stretch replaces the awaited one, so after "a'b" a
            // double quote is still awaited and a following space stays in the token.
            if (aspaAguardada == 0)
                aspaAguardada = c;
            else
                aspaAguardada = (c == aspaAguardada) ? 0 : c;
        }
        atual += c;
        temToken = true;
    }
    if (temToken) tokens.push_back(std::move(atual));
    return tokens;
}

namespace {

[[noreturn]] void ErroDeConversao(const std::string& texto) {
    throw EErro("'" + texto + "' is not a valid integer value");
}

int ValorHexadecimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int32_t Hexadecimal(const std::string& texto, size_t inicio) {
    uint32_t valor = 0;
    int significativos = 0;
    if (inicio >= texto.size()) ErroDeConversao(texto);
    for (size_t i = inicio; i < texto.size(); ++i) {
        const int digito = ValorHexadecimal(texto[i]);
        if (digito < 0) ErroDeConversao(texto);
        // Leading zeros do not count towards the eight digits, so $0000000001 is 1, while a ninth
        // significant digit would shift bits out of valor.
        if (significativos > 0 || digito != 0) ++significativos;
        if (significativos > 8) ErroDeConversao(texto);
        valor = (valor << 4) | static_cast<uint32_t>(digito);
    }
    // $FFFFFFFF becomes -1.
    return static_cast<int32_t>(valor);
}

int32_t Decimal(const std::string& texto, size_t inicio) {
    bool negativo = false;
    if (inicio < texto.size() && (texto[inicio] == '+' || texto[inicio] == '-')) {
        negativo = texto[inicio] == '-';
        ++inicio;
    }
    if (inicio >= texto.size()) ErroDeConversao(texto);
    // The negative range reaches one further, so -2147483648 is accepted. Checking after each
    // digit also keeps the 64-bit valor from overflowing on long input.
    const int64_t limite = negativo ? 2147483648LL : 2147483647LL;
    int64_t valor = 0;
    for (size_t i = inicio; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c < '0' || c > '9') ErroDeConversao(texto);
        valor = valor * 10 + (c - '0');
        if (valor > limite) ErroDeConversao(texto);
    }
    return static_cast<int32_t>(negativo ? -valor : valor);
}

}  // namespace

int32_t StrToInt(const std::string& texto) {
    size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    // A sign is accepted only by Decimal, so -$10 raises the error at the $.
    if (i < texto.size() && (texto[i] == '$' || texto[i] == 'x' || texto[i] == 'X')) return Hexadecimal(texto, i + 1);
    if (i + 1 < texto.size() && texto[i] == '0' && (texto[i + 1] == 'x' || texto[i + 1] == 'X'))
        return Hexadecimal(texto, i + 2);
    return Decimal(texto, i);
}

}  // namespace tardomil
