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

void Discos(TEscritorSvg& svg, const TCelulaSvg& celula, const TVistaCelula& vista) {
    for (const TDiscoNaCelula& disco : DiscosDaCelula(vista, celula.Lado))
        Disco(svg, {celula.X + disco.X, celula.Y + disco.Y}, disco.Raio, disco.Cor);
}

int LarguraDaMoldura(const TCelulaSvg& celula) { return MedidasDaCelula::LarguraDaMoldura(celula.Lado); }

void Moldura(TEscritorSvg& svg, const TCelulaSvg& celula, const TCorRgb& cor, int recuo, bool tracejada = false) {
    const int largura = LarguraDaMoldura(celula);
    const double meio = recuo + largura / 2.0;
    const TTracoSvg traco = tracejada ? Tracejado(cor, largura) : TTracoSvg(cor, largura);
    svg.Moldura(celula.X + meio, celula.Y + meio, celula.Lado - 2 * meio, celula.Lado - 2 * meio, traco);
}

double Pixels(double pixels) { return MedidasDaCelula::PixelsDaFonte(pixels); }

}  // namespace

void DesenhaFundoSvg(TEscritorSvg& svg, const TCelulaSvg& celula, const TVistaCelula& vista, bool foraDoCampo,
                     bool calor, int32_t calorMaximo) {
    const double lado = celula.Lado;
    svg.Retangulo(celula.X, celula.Y, lado, lado,
                  foraDoCampo ? CoresDoInspetor::Margem : CorRgb(vista.Gol ? clBlack : clGreen));
    // A node or heat on the goal leaves the goal's black around it.
    const int borda = MedidasDaCelula::Borda(vista, celula.Lado);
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
    if (vista.AdversarioDepois)
        svg.Circulo(celula.Centro(), MedidasDaCelula::RaioDoAnel(celula.Lado), nullptr,
                    Tracejado(CorRgb(clRed), MedidasDaCelula::LarguraDoAnel(celula.Lado)));
    Discos(svg, celula, vista);
    if (vista.Alvo) {
        const double perna = MedidasDaCelula::PernaDoAlvo(celula.Lado);
        const TPontoSvg canto{celula.X + 1, celula.Y + 1};
        svg.Poligono({canto, {canto.X + perna, canto.Y}, {canto.X, canto.Y + perna}}, CoresDoInspetor::Alvo,
                     TTracoSvg(Preto, 1.2));
    }
    const double raio = MedidasDaCelula::RaioDoSelo(celula.Lado);
    if (vista.Candidato) {
        const TPontoSvg centro{celula.X + lado - raio - 1, celula.Y + raio + 1};
        const TCorRgb cor = CorDoDestino(vista.Destino);
        svg.Circulo(centro, raio, &cor, TTracoSvg(Branco, 1));
        if (raio >= MedidasDaCelula::RaioComLetra) {
            const double pixels = Pixels(raio * 1.5);
            svg.Texto({centro.X, centro.Y + pixels * 0.36}, MarcaDoDestino(vista.Destino), pixels, Branco, "middle");
        }
    }
    for (const TAchadoNaCelula& achado : AchadosDaCelula(vista, celula.Lado)) {
        const TPontoSvg topo{celula.X + achado.X, celula.Y + achado.Y};
        svg.Poligono({topo, {topo.X + achado.Largura, topo.Y}, {topo.X + achado.Largura / 2, topo.Y + achado.Altura}},
                     achado.Cor, TTracoSvg(Branco, 1));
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
    const double pixels = Pixels(MedidasDaCelula::PixelsDosNumeros(celula.Lado));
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
        svg.Texto({direita, base}, TextoDoF(vista), pixels, Preto, "end", true);
}

void DesenhaLinhaSvg(TEscritorSvg& svg, const std::vector<TPontoSvg>& centros, int lado, bool rota) {
    if (centros.size() < 2) return;
    const double largura = MedidasDaCelula::LarguraDaLinha(lado, rota);
    TTracoSvg traco = rota ? TTracoSvg(CorRgb(clLime), largura) : Tracejado(CoresDoInspetor::Caminho, largura);
    traco.Redondo = true;
    svg.Linha(centros, traco);
}

}  // namespace tardomil
