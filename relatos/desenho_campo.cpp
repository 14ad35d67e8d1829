// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/desenho_campo.h"

#include <cstdio>
#include <iterator>

#include "idioma/idioma.h"

namespace tardomil {

namespace {

// Turns a grid of cell colours into text through one table that pairs each colour with its symbol
// and meaning. DesenhaCampo writes the column header and then row by row, finding each symbol
// through SimboloDaCor; LegendaDoCampo walks the same table, so the drawing and its legend agree.
// The indent is as wide as the row number "%3d  " and has to change with it.
constexpr std::string_view kRecuo = "     ";

struct Simbolo {
    TColor cor;
    std::string_view letra;
    std::string_view significado;
};

constexpr Simbolo kSimbolos[] = {
    {clGreen, "·", "campo"},
    {clBlue, "R", "robô"},
    {clWhite, "o", "bola"},
    {clRed, "A", "adversário"},
    {clMaroon, "G", "goleiro"},
    {clBlack, "#", "gol"},
    {clLime, "+", "rota planejada"},
    {clAqua, "r", "rastro do robô"},
    {clPurple, "a", "rastro de adversário"},
    {clSilver, "*", "rastro da bola"},
    {clOlive, "g", "rastro do goleiro"},
};
// Index of the robot's trail, the first of the trails: an entry added above it moves this too, or
// the legend breaks its line at the wrong symbol.
constexpr size_t kPrimeiroRastro = 7;

std::string CabecalhoDasColunas() {
    std::string dezenas(kRecuo), unidades(kRecuo);
    for (int32_t x = 0; x < TJanela::Colunas; ++x) {
        if (x > 0) {
            dezenas += ' ';
            unidades += ' ';
        }
        // Tens stand only above columns 0, 10 and 20: x = 20 gives 2 over 0, x = 21 a space over
        // 1.
        dezenas += x % 10 == 0 ? static_cast<char>('0' + x / 10) : ' ';
        unidades += static_cast<char>('0' + x % 10);
    }
    while (dezenas.back() == ' ') dezenas.pop_back();
    return dezenas + "\n" + unidades + "\n";
}

// True-colour background, with black or white letters, whichever reads better on it.
std::string CorDoTerminal(TColor cor) {
    // The weights add up to 1000, which keeps the result within 0 to 255: full green alone gives
    // 149 and black letters, full blue alone 29 and white ones.
    const int claridade = (Vermelho(cor) * 299 + Verde(cor) * 587 + Azul(cor) * 114) / 1000;
    const int letra = claridade > 128 ? 0 : 255;
    char codigo[64];
    std::snprintf(codigo, sizeof codigo, "\x1b[48;2;%d;%d;%dm\x1b[38;2;%d;%d;%dm", Vermelho(cor), Verde(cor), Azul(cor),
                  letra, letra, letra);
    return codigo;
}

}  // namespace

std::string_view SimboloDaCor(TColor cor) {
    for (const auto& simbolo : kSimbolos)
        if (simbolo.cor == cor) return simbolo.letra;
    // Still one character, so the columns line up.
    return "?";
}

std::string DesenhaCampo(const GradeDoCampo& grade, bool cores) {
    std::string texto = CabecalhoDasColunas();
    for (int32_t y = 0; y < TJanela::Linhas; ++y) {
        char numero[8];
        std::snprintf(numero, sizeof numero, "%3d  ", y);
        texto += numero;
        for (int32_t x = 0; x < TJanela::Colunas; ++x) {
            const TColor cor = grade[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (cores) {
                // Symbol and space share the colour, so that cells look square.
                texto += CorDoTerminal(cor);
                texto += SimboloDaCor(cor);
                texto += ' ';
            } else {
                if (x > 0) texto += ' ';
                texto += SimboloDaCor(cor);
            }
        }
        // Ends the colours before the line break, or the last background could run on past the
        // field.
        if (cores) texto += "\x1b[0m";
        texto += '\n';
    }
    return texto;
}

std::string LegendaDoCampo() {
    const std::string_view titulo = Tr("Legenda:");
    std::string texto(titulo);
    for (size_t i = 0; i < std::size(kSimbolos); ++i) {
        // The trails, which come last, get a line of their own, under the first symbol.
        if (i == kPrimeiroRastro) (texto += '\n').append(titulo.size(), ' ');
        texto += (i == 0 || i == kPrimeiroRastro ? " " : "  ") + std::string(kSimbolos[i].letra) + " " +
                 std::string(Tr(kSimbolos[i].significado));
    }
    return texto + "\n";
}

}  // namespace tardomil
