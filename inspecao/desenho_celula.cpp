// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/desenho_celula.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "inspecao/escala_calor.h"
#include "inspecao/explicacao.h"
#include "inspecao/textos.h"

namespace tardomil {

namespace {

// Whole pixels, as the window's widths are.
double Inteiro(double valor) { return std::floor(valor); }

// Sets only the box: without Preenche or Contorno the shape has neither fill nor outline. Forma
// keeps its default, Retangulo, which Texto then replaces.
TFormaNaCelula Quadro(double x, double y, double largura, double altura) {
    TFormaNaCelula forma;
    forma.X = x;
    forma.Y = y;
    forma.Largura = largura;
    forma.Altura = altura;
    return forma;
}

// X and Y are the centre here, not the upper left corner as in Quadro.
TFormaNaCelula Circulo(TPontoNaCelula centro, double raio) {
    TFormaNaCelula forma;
    forma.Forma = FormaNaCelula::Circulo;
    forma.X = centro.X;
    forma.Y = centro.Y;
    forma.Raio = raio;
    return forma;
}

// Takes the shape by value and returns it changed, as Contorno does, so that the calls nest:
// Contorno(Preenche(Circulo(...))).
TFormaNaCelula Preenche(TFormaNaCelula forma, TColor cor) {
    forma.Preenchida = true;
    forma.Preenchimento = cor;
    return forma;
}

TFormaNaCelula Retangulo(double x, double y, double largura, double altura, TColor cor) {
    return Preenche(Quadro(x, y, largura, altura), cor);
}

TFormaNaCelula Triangulo(std::vector<TPontoNaCelula> cantos, TColor cor) {
    TFormaNaCelula forma;
    forma.Forma = FormaNaCelula::Poligono;
    forma.Pontos = std::move(cantos);
    return Preenche(std::move(forma), cor);
}

TFormaNaCelula Contorno(TFormaNaCelula forma, TColor cor, double largura, bool tracejada = false) {
    forma.Traco = cor;
    forma.LarguraDoTraco = largura;
    forma.Tracejada = tracejada;
    return forma;
}

// The text's colour goes in Preenchimento while Preenchida stays false, so a front end must tell
// texts by Forma and not by that flag.
TFormaNaCelula Texto(std::string texto, double x, double y, double largura, double altura, LugarDoTexto lugar,
                     TColor cor, double pixels, bool halo) {
    TFormaNaCelula forma = Quadro(x, y, largura, altura);
    forma.Forma = FormaNaCelula::Texto;
    forma.Preenchimento = cor;
    forma.Texto = std::move(texto);
    // The size is cut to whole pixels, never under 7: 13.6 gives 13, and 6.84 gives 7.
    forma.Pixels = std::max(7, static_cast<int32_t>(pixels));
    forma.Lugar = lugar;
    forma.Halo = halo;
    return forma;
}

// The things on the cell side by side, smaller the more there are, each with a black
// outline and a white one outside it, which shows on any ground.
void Discos(std::vector<TFormaNaCelula>& formas, const TVistaCelula& vista, double lado) {
    std::vector<TColor> cores;
    for (const TCoisaDaCelula& coisa : CoisasDaCelula)
        if (vista.*coisa.Campo) cores.push_back(coisa.Cor);
    const auto n = static_cast<double>(cores.size());
    // The radius shrinks so that the row keeps about the same width: on a 40 pixel cell one disc
    // has 9.6, two have 8.8 each and four have 4.8 each.
    const double raio = lado * (cores.size() == 1 ? 0.24 : 0.40 / n + 0.02);
    for (size_t i = 0; i < cores.size(); ++i) {
        // Spreads the centres evenly about the middle, with a pixel between neighbouring circles.
        // Two discs on 40 pixels stand 18.6 apart, at 10.7 and 29.3.
        const double desvio = (static_cast<double>(i) - (n - 1) / 2) * (2 * raio + 1);
        const TPontoNaCelula centro{lado / 2 + desvio, lado / 2};
        // The white ring goes in first, so that the black outline is painted over its inner edge.
        formas.push_back(Contorno(Circulo(centro, raio + 1.2), clWhite, 1.5));
        formas.push_back(Contorno(Preenche(Circulo(centro, raio), cores[i]), clBlack, 1.2));
    }
}

// The fate of the current pick's candidate: a filled circle at the upper right, with
// its letter when there is room.
void Destino(std::vector<TFormaNaCelula>& formas, const TVistaCelula& vista, double lado) {
    // The circle stays a pixel away from the top and right edges. It reaches the 4.5 its letter
    // needs at a side of 24 pixels, where the radius is 4.56.
    const double raio = std::max(3.0, lado * 0.19);
    const TPontoNaCelula centro{lado - raio - 1, raio + 1};
    formas.push_back(Contorno(Preenche(Circulo(centro, raio), CorDoDestino(vista.Destino)), clWhite, 1));
    if (raio >= 4.5)
        formas.push_back(Texto(std::string(MarcaDoDestino(vista.Destino)), centro.X - raio, centro.Y - raio, 2 * raio,
                               2 * raio, LugarDoTexto::NoMeio, clWhite, raio * 1.5, false));
}

// The checker's findings on the cell's state, each a triangle pointing down from the
// top, side by side about its middle.
void Achados(std::vector<TFormaNaCelula>& formas, const TVistaCelula& vista, double lado) {
    std::vector<TColor> cores;
    for (const TCoisaDaCelula& achado : AchadosDaCelula)
        if (vista.*achado.Campo) cores.push_back(achado.Cor);
    const double largura = std::max(7.0, lado * 0.36);
    // Centres the whole row: two findings on 40 pixels are 14.4 wide each and start at 5.6 and 20,
    // while a single one starts at 12.8.
    double esquerda = lado / 2 - largura * static_cast<double>(cores.size()) / 2;
    constexpr double topo = 1.5;
    for (const TColor cor : cores) {
        formas.push_back(Contorno(
            Triangulo({{esquerda, topo}, {esquerda + largura, topo}, {esquerda + largura / 2, topo + largura * 0.8}},
                      cor),
            clWhite, 1));
        esquerda += largura;
    }
}

}  // namespace

// The margin wins over the goal: a cell off the field is grey even if gol is true.
TColor CorDoChao(bool gol, bool foraDoCampo) {
    if (foraDoCampo) return CorDoInspetor::Margem;
    return gol ? clBlack : clGreen;
}

// Whatever is not Fechado gets the open colour, Nenhum too, so the caller must rule out Nenhum
// first, as FundoDaCelula does.
TColor CorDoNoh(EstadoDoNoh noh) {
    return noh == EstadoDoNoh::Fechado ? CorDoInspetor::Fechado : CorDoInspetor::Aberto;
}

// The switch has no default, so a compiler can warn when a new fate is left out. RecusaCruzamento
// leaves it by break, which gives the function its final return.
std::string_view MarcaDoDestino(DestinoCandidato destino) {
    switch (destino) {
        case DestinoCandidato::Novo:
        case DestinoCandidato::Objetivo: return "✓";
        case DestinoCandidato::Repetido: return "=";
        case DestinoCandidato::RecusaBola: return "B";
        case DestinoCandidato::RecusaChegada: return "A";
        case DestinoCandidato::RecusaCruzamento: break;
    }
    return "C";
}

// The refusals share one colour and are told apart only by the letter of MarcaDoDestino.
TColor CorDoDestino(DestinoCandidato destino) {
    if (EhMantido(destino)) return CorDoInspetor::Mantido;
    return destino == DestinoCandidato::Repetido ? CorDoInspetor::Repetido : CorDoInspetor::Recusado;
}

// The floor of 11 holds up to a side of 32 pixels, where a third gives 10.88; from 33 on the size
// grows with the cell.
double PixelsDosNumeros(double lado) { return std::max(11.0, lado * 0.34); }

// With the heat on, F is never written, and even the current pick needs a side of LadoDosNumeros
// for its count. Without it a cell needs a node, and then either the room or to be the current
// pick.
std::string NumeroDaCelula(const TVistaCelula& vista, bool calor, double lado) {
    const bool cabe = lado >= LadoDosNumeros;
    if (calor) return cabe && vista.Calor > 0 ? std::to_string(vista.Calor) : "";
    if (vista.Noh == EstadoDoNoh::Nenhum || !(cabe || vista.EscolhaAtual)) return "";
    return TextoDoNumero(vista.F);
}

std::string TextoDasEsperas(const TVistaCelula& vista, double lado) {
    if (vista.Esperas <= 0) return "";
    std::string texto = lado >= LadoDosNumeros ? "×" : "";
    texto += std::to_string(vista.Esperas);
    return texto;
}

// The ground comes first and fills the whole cell, so what follows only covers part of it.
std::vector<TFormaNaCelula> FundoDaCelula(const TVistaCelula& vista, double lado, bool foraDoCampo, bool calor,
                                          int32_t calorMaximo) {
    std::vector<TFormaNaCelula> formas{Retangulo(0, 0, lado, lado, CorDoChao(vista.Gol, foraDoCampo))};
    // A node or heat on the goal leaves the goal's black around it.
    const double borda = vista.Gol ? std::max(2.0, Inteiro(lado / 6)) : 1;
    // On 30 pixels a goal cell keeps a border of 5 and an inner square of 20; another cell keeps 1
    // and 28.
    const double dentro = lado - 2 * borda;
    // The heat replaces the nodes: a cell without picks then shows bare ground, even if it has a
    // node.
    if (calor) {
        if (vista.Calor > 0)
            formas.push_back(Retangulo(borda, borda, dentro, dentro, CorDoCalor(vista.Calor, calorMaximo)));
    } else if (vista.Noh != EstadoDoNoh::Nenhum) {
        formas.push_back(Retangulo(borda, borda, dentro, dentro, CorDoNoh(vista.Noh)));
    }
    return formas;
}

// The order of the calls is the painting order, later shapes over earlier ones: ring, discs, kick
// corner, fate, findings, frames and, on top, the texts.
std::vector<TFormaNaCelula> FrenteDaCelula(const TVistaCelula& vista, double lado, bool calor) {
    std::vector<TFormaNaCelula> formas;
    if (vista.AdversarioDepois)
        formas.push_back(Contorno(Circulo({lado / 2, lado / 2}, lado * 0.40), CorDoInspetor::AdversarioDepois,
                                  std::max(1.5, lado / 12), true));
    Discos(formas, vista, lado);
    if (vista.Alvo) {
        const double perna = lado * 0.5;
        formas.push_back(
            Contorno(Triangulo({{1, 1}, {1 + perna, 1}, {1, 1 + perna}}, CorDoInspetor::Alvo), clBlack, 1.2));
    }
    if (vista.Candidato) Destino(formas, vista, lado);
    Achados(formas, vista, lado);

    const double largura = std::max(2.0, Inteiro(lado / 10));
    double recuo = 0;
    for (const TMolduraDaCelula& moldura : MoldurasDaCelula) {
        if (!(vista.*moldura.Campo)) continue;
        // The box runs along the middle of the stroke, so the frame covers recuo to recuo +
        // largura. On 40 pixels the width is 4: the route's frame has its box at 2, and the
        // current pick's, inside it, at 6.
        const double meio = recuo + largura / 2;
        formas.push_back(
            Contorno(Quadro(meio, meio, lado - 2 * meio, lado - 2 * meio), moldura.Cor, largura, moldura.Tracejada));
        // recuo also moves the texts below, so they clear each frame that takes its width.
        if (moldura.Recua) recuo += largura;
    }

    // The numbers inside the frames, on the cell's lower edge; they may spill out of it
    // rather than lose a digit.
    const double pixels = PixelsDosNumeros(lado);
    const double x = recuo + 1;
    const double l = lado - 2 * recuo - 2;
    const double a = lado - 2 * recuo;
    // Waits and number share one box and are kept apart by Lugar alone, left and right. The number
    // is added last and lies on top if they meet.
    if (std::string esperas = TextoDasEsperas(vista, lado); !esperas.empty())
        formas.push_back(Texto(std::move(esperas), x, recuo, l, a, LugarDoTexto::EmbaixoAEsquerda,
                               CorDoInspetor::Caminho, pixels, true));
    if (std::string numero = NumeroDaCelula(vista, calor, lado); !numero.empty())
        formas.push_back(
            Texto(std::move(numero), x, recuo, l, a, LugarDoTexto::EmbaixoADireita, clBlack, pixels, true));
    return formas;
}

// Whole widths, never under 2: on 40 pixels the route gets 5 and the path 3.
TTracoNaGrade LinhaPelasCelulas(double lado, bool rota) {
    if (rota) return {CorDoInspetor::Rota, std::max(2.0, Inteiro(lado / 7)), 1, false};
    return {CorDoInspetor::Caminho, std::max(2.0, Inteiro(lado / 12)), 1, true};
}

// The radius is more than half the side, so the ring runs into the neighbouring cells: on 40
// pixels it spans -10 to 50. Drawn before them, it would be partly covered.
TFormaNaCelula AnelDoEncontro(double lado) {
    return Contorno(Circulo({lado / 2, lado / 2}, lado * 0.75), CorDoInspetor::Recusado, 3);
}

// An outline of 3 centred 2.5 from the edge covers pixels 1 to 4 on each side.
TFormaNaCelula MolduraDaApontada(double lado) {
    return Contorno(Quadro(2.5, 2.5, lado - 5, lado - 5), CorDoInspetor::Apontada, 3);
}

}  // namespace tardomil
