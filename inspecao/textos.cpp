// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/textos.h"

#include <cmath>

#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

std::string Contagem(int64_t quantidade, std::string_view singular, std::string_view plural) {
    std::string texto = std::to_string(quantidade);
    texto += ' ';
    texto += quantidade == 1 ? singular : plural;
    return texto;
}

std::string Quantidade(int64_t quantidade, std::string_view singular, std::string_view plural) {
    return Formata(Tr(quantidade == 1 ? singular : plural), quantidade);
}

// Built piece by piece: GCC 12 warns wrongly on a chain of + that starts with a literal.
std::string TextoDaCelula(int64_t x, int64_t y) {
    std::string texto = "(";
    texto += std::to_string(x);
    texto += ", ";
    texto += std::to_string(y);
    texto += ')';
    return texto;
}

std::string TextoDaCelula(const TEstado& celula) { return TextoDaCelula(celula.X, celula.Y); }

// Written out digit by digit: the C library's formatting follows the locale, which
// the window may have changed.
std::string TextoDoNumero(double valor) {
    if (std::isnan(valor)) return "NaN";
    if (std::isinf(valor)) return std::string(valor > 0 ? Tr("infinito") : Tr("-infinito"));
    constexpr double kTrilhao = 1e12;
    if (valor >= kTrilhao) return std::string(Tr("mais de 1000000000000"));
    if (valor <= -kTrilhao) return std::string(Tr("menos de -1000000000000"));
    const int64_t milesimos = std::llround(valor * 1000);
    const int64_t positivo = milesimos < 0 ? -milesimos : milesimos;
    std::string texto = milesimos < 0 ? "-" : "";
    texto += std::to_string(positivo / 1000);
    const int64_t fracao = positivo % 1000;
    if (fracao == 0) return texto;
    std::string casas = std::to_string(fracao + 1000).substr(1);
    while (casas.back() == '0') casas.pop_back();
    texto += SeparadorDecimal();
    texto += casas;
    return texto;
}

std::string Maiuscula(std::string frase) {
    if (!frase.empty() && frase[0] >= 'a' && frase[0] <= 'z') frase[0] = static_cast<char>(frase[0] - 'a' + 'A');
    return frase;
}

}  // namespace tardomil
