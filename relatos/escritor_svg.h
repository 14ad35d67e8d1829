// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "janela/cores.h"

namespace tardomil {

// A point of a picture, in pixels from its upper left corner.
struct TPontoSvg {
    double X = 0;
    double Y = 0;
};

// How a shape's outline is drawn; none when Largura is 0.
struct TTracoSvg {
    TTracoSvg() = default;
    TTracoSvg(TColor cor, double largura) : Cor(cor), Largura(largura) {}

    TColor Cor = clBlack;
    double Largura = 0;
    // Dash and gap lengths; a solid line when empty.
    std::vector<double> Tracejado;
    // Round ends and joins (a route); square ones otherwise.
    bool Redondo = false;
    double Opacidade = 1;
};

// Writes an SVG picture whose bytes depend only on what is drawn: numbers with a
// decimal point and at most two decimals whatever the locale, every element's
// attributes in one fixed order, no date, no generator's name. The same scene gives
// the same file from the window, the page and tardomil-sim.
class TEscritorSvg {
public:
    TEscritorSvg(int32_t largura, int32_t altura, std::string_view titulo);

    void Retangulo(double x, double y, double largura, double altura, TColor preenchimento);
    void Moldura(double x, double y, double largura, double altura, const TTracoSvg& traco);
    // A circle filled (or not, without preenchimento) and outlined.
    void Circulo(const TPontoSvg& centro, double raio, const TColor* preenchimento, const TTracoSvg& traco);
    void Poligono(const std::vector<TPontoSvg>& pontos, TColor preenchimento, const TTracoSvg& traco);
    void Linha(const std::vector<TPontoSvg>& pontos, const TTracoSvg& traco);
    // A line of bold text with its baseline at y; Ancora is "start", "middle" or "end".
    // With a halo, a lighter outline is drawn under it first so that it reads on any
    // ground.
    void Texto(const TPontoSvg& ponto, std::string_view texto, double pixels, TColor cor,
               std::string_view ancora, bool halo = false, bool negrito = true);

    // The whole file, closed.
    std::string Termina();

    // A number as the file writes it: "12", "3.5", "-0.25".
    static std::string Numero(double valor);
    // "#rrggbb".
    static std::string Cor(TColor cor);

private:
    void Atributo(std::string_view nome, std::string_view valor);
    void Atributo(std::string_view nome, double valor);
    void Traco(const TTracoSvg& traco);
    void Pontos(const std::vector<TPontoSvg>& pontos);
    // A rect's opening and place, its paint to follow.
    void Caixa(double x, double y, double largura, double altura);

    std::string texto_;
};

}  // namespace tardomil
