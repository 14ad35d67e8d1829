// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/escritor_svg.h"

#include <cmath>
#include <cstdio>

namespace tardomil {

namespace {

// What a text may hold that XML reads as markup.
std::string Escapa(std::string_view texto) {
    // Each character is read once, so the ampersand of a replacement is not escaped again. An
    // apostrophe may stay as it is, since Atributo puts values between double quotes.
    std::string escapado;
    for (const char c : texto) {
        switch (c) {
            case '&': escapado += "&amp;"; break;
            case '<': escapado += "&lt;"; break;
            case '>': escapado += "&gt;"; break;
            case '"': escapado += "&quot;"; break;
            default: escapado += c;
        }
    }
    return escapado;
}

}  // namespace

// Leaves the svg element open: the drawing methods append to texto_ in call order, which is also
// the painting order, and Termina closes it.
TEscritorSvg::TEscritorSvg(int32_t largura, int32_t altura, std::string_view titulo) {
    texto_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
    Atributo("xmlns", "http://www.w3.org/2000/svg");
    Atributo("version", "1.1");
    Atributo("width", largura);
    Atributo("height", altura);
    ((((texto_ += " viewBox=\"0 0 ") += Numero(largura)) += ' ') += Numero(altura)) += '"';
    ((texto_ += ">\n<title>") += Escapa(titulo)) += "</title>\n";
}

std::string TEscritorSvg::Numero(double valor) {
    // Hundredths, rounded half away from zero, written with integers alone.
    const auto centesimos = static_cast<long long>(std::llround(valor * 100));
    // The sign comes from the rounded value, so -0.001 is written 0 and not -0, while -0.25 keeps
    // its sign though its whole part is 0.
    const long long inteiro = std::llabs(centesimos) / 100;
    const long long fracao = std::llabs(centesimos) % 100;
    std::string texto = centesimos < 0 ? "-" : "";
    texto += std::to_string(inteiro);
    // Zeros at the end are dropped, one in the middle is kept: 350 hundredths give 3.5, 305 give
    // 3.05, 300 give 3.
    if (fracao != 0) {
        texto += '.';
        texto += static_cast<char>('0' + fracao / 10);
        if (fracao % 10 != 0) texto += static_cast<char>('0' + fracao % 10);
    }
    return texto;
}

std::string TEscritorSvg::Cor(TColor cor) {
    // Exactly the #, six digits and the closing null, for components of 0 to 255.
    char hexa[8];
    std::snprintf(hexa, sizeof hexa, "#%02x%02x%02x", Vermelho(cor), Verde(cor), Azul(cor));
    return hexa;
}

// Brings its own leading space and escapes the value, so callers pass raw text and the order of
// their calls is the order in the element.
void TEscritorSvg::Atributo(std::string_view nome, std::string_view valor) {
    texto_ += ' ';
    texto_ += nome;
    texto_ += "=\"";
    texto_ += Escapa(valor);
    texto_ += '"';
}

// Takes whole numbers too: they convert to double and come out without a point.
void TEscritorSvg::Atributo(std::string_view nome, double valor) { Atributo(nome, Numero(valor)); }

void TEscritorSvg::Traco(const TTracoSvg& traco) {
    if (traco.Largura <= 0) {
        Atributo("stroke", "none");
        return;
    }
    Atributo("stroke", Cor(traco.Cor));
    Atributo("stroke-width", traco.Largura);
    // Full opacity and a solid line are SVG's defaults, so leaving them out changes nothing in the
    // picture.
    if (traco.Opacidade < 1) Atributo("stroke-opacity", traco.Opacidade);
    if (!traco.Tracejado.empty()) {
        std::string padrao;
        for (const double parte : traco.Tracejado) {
            if (!padrao.empty()) padrao += ' ';
            padrao += Numero(parte);
        }
        Atributo("stroke-dasharray", padrao);
    }
    // Both kinds of cap reach half the width past each end, of dashes too: a dash of 4 at width 2
    // is painted 6 long.
    Atributo("stroke-linecap", traco.Redondo ? "round" : "square");
    Atributo("stroke-linejoin", traco.Redondo ? "round" : "miter");
}

void TEscritorSvg::Pontos(const std::vector<TPontoSvg>& pontos) {
    std::string lista;
    for (const TPontoSvg& p : pontos) {
        if (!lista.empty()) lista += ' ';
        ((lista += Numero(p.X)) += ',') += Numero(p.Y);
    }
    Atributo("points", lista);
}

// Leaves the tag open: the caller has to add the paint and close it.
void TEscritorSvg::Caixa(double x, double y, double largura, double altura) {
    texto_ += "<rect";
    Atributo("x", x);
    Atributo("y", y);
    Atributo("width", largura);
    Atributo("height", altura);
}

void TEscritorSvg::Retangulo(double x, double y, double largura, double altura, TColor preenchimento) {
    Caixa(x, y, largura, altura);
    Atributo("fill", Cor(preenchimento));
    texto_ += "/>\n";
}

void TEscritorSvg::Moldura(double x, double y, double largura, double altura, const TTracoSvg& traco) {
    Caixa(x, y, largura, altura);
    Atributo("fill", "none");
    Traco(traco);
    texto_ += "/>\n";
}

void TEscritorSvg::Circulo(const TPontoSvg& centro, double raio, const TColor* preenchimento,
                           const TTracoSvg& traco) {
    texto_ += "<circle";
    Atributo("cx", centro.X);
    Atributo("cy", centro.Y);
    Atributo("r", raio);
    Atributo("fill", preenchimento ? Cor(*preenchimento) : "none");
    Traco(traco);
    texto_ += "/>\n";
}

void TEscritorSvg::Poligono(const std::vector<TPontoSvg>& pontos, TColor preenchimento,
                            const TTracoSvg& traco) {
    texto_ += "<polygon";
    Pontos(pontos);
    Atributo("fill", Cor(preenchimento));
    Traco(traco);
    texto_ += "/>\n";
}

void TEscritorSvg::Linha(const std::vector<TPontoSvg>& pontos, const TTracoSvg& traco) {
    texto_ += "<polyline";
    Pontos(pontos);
    // SVG fills a polyline with black unless told otherwise.
    Atributo("fill", "none");
    Traco(traco);
    texto_ += "/>\n";
}

void TEscritorSvg::Texto(const TPontoSvg& ponto, std::string_view texto, double pixels, TColor cor,
                         std::string_view ancora, bool halo, bool negrito) {
    const auto elemento = [&](TColor preenchimento, const TTracoSvg& traco) {
        texto_ += "<text";
        Atributo("x", ponto.X);
        Atributo("y", ponto.Y);
        Atributo("font-family", "DejaVu Sans, Verdana, sans-serif");
        Atributo("font-size", pixels);
        if (negrito) Atributo("font-weight", "bold");
        Atributo("text-anchor", ancora);
        Atributo("fill", Cor(preenchimento));
        // Text has no outline by default, so none has to be written.
        if (traco.Largura > 0) Traco(traco);
        ((texto_ += '>') += Escapa(texto)) += "</text>\n";
    };
    // The outline is an element of its own, written first because later elements are painted over
    // earlier ones; the letters keep their full shape on top of it.
    if (halo) {
        TTracoSvg contorno(clWhite, 2.5);
        contorno.Redondo = true;
        contorno.Opacidade = 0.86;
        elemento(clWhite, contorno);
    }
    elemento(cor, {});
}

std::string TEscritorSvg::Termina() {
    texto_ += "</svg>\n";
    // Moves the text out, so this has to be the last call on a writer.
    return std::move(texto_);
}

}  // namespace tardomil
