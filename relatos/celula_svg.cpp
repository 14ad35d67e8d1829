// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/celula_svg.h"

#include <algorithm>
#include <string>

#include "inspecao/desenho_inspetor.h"
#include "inspecao/escala_calor.h"

namespace tardomil {

namespace {

constexpr TCorRgb Branco{255, 255, 255};
constexpr TCorRgb Preto{0, 0, 0};

// A dashed line of that width: dashes four widths long, gaps two, as the window's.
TTracoSvg Tracejado(const TCorRgb& cor, double largura) {
    TTracoSvg traco(cor, largura);
    traco.Tracejado = {4 * largura, 2 * largura};
    return traco;
}

// A disc with a black outline and a white one outside it, which shows on any ground.
void Disco(TEscritorSvg& svg, const TPontoSvg& centro, double raio, const TCorRgb& cor) {
    svg.Circulo(centro, raio + 1.2, nullptr, TTracoSvg(Branco, 1.5));
    svg.Circulo(centro, raio, &cor, TTracoSvg(Preto, 1.2));
}

// The things on the cell side by side, smaller the more there are.
void Discos(TEscritorSvg& svg, const TCelulaSvg& celula, const TVistaCelula& vista) {
    std::vector<TCorRgb> cores;
    if (vista.Adversario) cores.push_back(CorRgb(clRed));
    if (vista.Goleiro) cores.push_back(CorRgb(clMaroon));
    if (vista.Bola) cores.push_back(CorRgb(clWhite));
    if (vista.Robo) cores.push_back(CorRgb(clBlue));
    if (cores.empty()) return;
    const auto n = static_cast<double>(cores.size());
    const double raio = celula.Lado * (cores.size() == 1 ? 0.24 : 0.40 / n + 0.02);
    const TPontoSvg centro = celula.Centro();
    for (size_t i = 0; i < cores.size(); ++i) {
        const double desvio = (static_cast<double>(i) - (n - 1) / 2) * (2 * raio + 1);
        Disco(svg, {centro.X + desvio, centro.Y}, raio, cores[i]);
    }
}

int LarguraDaMoldura(const TCelulaSvg& celula) { return std::max(2, celula.Lado / 10); }

void Moldura(TEscritorSvg& svg, const TCelulaSvg& celula, const TCorRgb& cor, int recuo, bool tracejada = false) {
    const int largura = LarguraDaMoldura(celula);
    const double meio = recuo + largura / 2.0;
    const TTracoSvg traco = tracejada ? Tracejado(cor, largura) : TTracoSvg(cor, largura);
    svg.Moldura(celula.X + meio, celula.Y + meio, celula.Lado - 2 * meio, celula.Lado - 2 * meio, traco);
}

// Bold text as the window writes it, at least 7 pixels tall.
double Pixels(double pixels) { return std::max(7, static_cast<int>(pixels)); }

}  // namespace

void DesenhaFundoSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const TVistaCelula& vista, bool foraDoCampo,
                     bool calor, int32_t calorMaximo) {
    const double lado = celula.Lado;
    svg.Retangulo(celula.X, celula.Y, lado, lado,
                  foraDoCampo ? CoresDoInspetor::Margem : CorRgb(vista.Gol ? clBlack : clGreen));
    // A node or heat on the goal leaves the goal's black around it.
    const int borda = vista.Gol ? std::max(2, celula.Lado / 6) : 1;
    const double dentro = lado - 2 * borda;
    if (calor) {
        if (vista.Calor > 0)
            svg.Retangulo(celula.X + borda, celula.Y + borda, dentro, dentro, CorDoCalor(vista.Calor, calorMaximo));
    } else if (vista.Noh != EstadoDoNoh::Nenhum) {
        svg.Retangulo(celula.X + borda, celula.Y + borda, dentro, dentro,
                      vista.Noh == EstadoDoNoh::Fechado ? CoresDoInspetor::Fechado : CoresDoInspetor::Aberto);
    }
}

void DesenhaFrenteSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const TVistaCelula& vista, bool calor) {
    const double lado = celula.Lado;
    if (vista.AdversarioDepois) svg.Circulo(celula.Centro(), lado * 0.40, nullptr, Tracejado(CorRgb(clRed), std::max(1.5, lado / 12)));
    Discos(svg, celula, vista);
    if (vista.Alvo) {
        const double perna = lado * 0.5;
        const TPontoSvg canto{celula.X + 1, celula.Y + 1};
        svg.Poligono({canto, {canto.X + perna, canto.Y}, {canto.X, canto.Y + perna}}, CoresDoInspetor::Alvo,
                     TTracoSvg(Preto, 1.2));
    }
    const double raio = std::max(3.0, lado * 0.19);
    if (vista.Candidato) {
        const TPontoSvg centro{celula.X + lado - raio - 1, celula.Y + raio + 1};
        const TCorRgb cor = CorDoDestino(vista.Destino);
        svg.Circulo(centro, raio, &cor, TTracoSvg(Branco, 1));
        if (raio >= 4.5) {
            const double pixels = Pixels(raio * 1.5);
            svg.Texto({centro.X, centro.Y + pixels * 0.36}, MarcaDoDestino(vista.Destino), pixels, Branco, "middle");
        }
    }

    // Along the edge, the route's cell outermost, so that each stays visible inside the last.
    int recuo = 0;
    if (vista.RotaNoTempo) {
        Moldura(svg, celula, CorRgb(clLime), recuo);
        recuo += LarguraDaMoldura(celula);
    }
    if (vista.Objetivo) Moldura(svg, celula, CorRgb(clWhite), recuo, true);
    if (vista.EscolhaAtual) {
        Moldura(svg, celula, CoresDoInspetor::EscolhaAtual, recuo);
        recuo += LarguraDaMoldura(celula);
    }

    // The numbers inside the frames, on the cell's lower edge.
    const double pixels = Pixels(std::max(8.0, lado * 0.34));
    const double base = celula.Y + lado - recuo - pixels * 0.22;
    const double esquerda = celula.X + recuo + 1;
    const double direita = celula.X + lado - recuo - 1;
    const bool numeros = celula.Lado >= LadoDosNumeros;
    if (vista.Esperas > 0) {
        const std::string texto = (numeros ? "×" : "") + std::to_string(vista.Esperas);
        svg.Texto({esquerda, base}, texto, pixels, CoresDoInspetor::Caminho, "start", true);
    }
    if (calor && vista.Calor > 0 && numeros)
        svg.Texto({direita, base}, std::to_string(vista.Calor), pixels, Preto, "end", true);
    else if (!calor && vista.Noh != EstadoDoNoh::Nenhum && (numeros || vista.EscolhaAtual))
        svg.Texto({direita, base}, std::to_string(vista.F), pixels, Preto, "end", true);
}

void DesenhaLinhaSvg(TEscritorSvg& svg, const std::vector<TPontoSvg>& centros, int lado, bool rota) {
    if (centros.size() < 2) return;
    const double largura = std::max(2, rota ? lado / 7 : lado / 12);
    TTracoSvg traco = rota ? TTracoSvg(CorRgb(clLime), largura) : Tracejado(CoresDoInspetor::Caminho, largura);
    traco.Redondo = true;
    svg.Linha(centros, traco);
}

}  // namespace tardomil
