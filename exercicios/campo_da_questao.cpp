// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/campo_da_questao.h"

#include <algorithm>

namespace tardomil {

namespace {

TFormaNaCelula Contorno(FormaNaCelula forma, TColor cor, double largura) {
    TFormaNaCelula contorno;
    contorno.Forma = forma;
    contorno.LarguraDoTraco = largura;
    contorno.Traco = cor;
    return contorno;
}

TFormaNaCelula Moldura(TColor cor, double lado, double largura, double recuo, bool tracejada) {
    TFormaNaCelula moldura = Contorno(FormaNaCelula::Retangulo, cor, largura);
    const double meio = recuo + largura / 2;
    moldura.X = moldura.Y = meio;
    moldura.Largura = moldura.Altura = lado - 2 * meio;
    moldura.Tracejada = tracejada;
    return moldura;
}

TFormaNaCelula Poligono(TColor cor, double largura, std::vector<TPontoNaCelula> pontos) {
    TFormaNaCelula poligono = Contorno(FormaNaCelula::Poligono, cor, largura);
    poligono.Pontos = std::move(pontos);
    return poligono;
}

}  // namespace

TVistaCelula CelulaNaQuestao(const TVistaCelula& celula, const TVistaDaQuestao& vista) {
    TVistaCelula visivel = celula;
    if (!vista.MostraValores) {
        visivel.Noh = EstadoDoNoh::Nenhum;
        visivel.F = 0;
    }
    if (!vista.MostraCandidatos) visivel.Candidato = false;
    return visivel;
}

bool DescreveCelulasNaQuestao(const TVistaDaQuestao& vista) { return vista.MostraValores && vista.MostraCandidatos; }

std::vector<TMarcaCampo> MarcasNaCamada(const TVistaDaQuestao& vista, int32_t tempo) {
    std::vector<TMarcaCampo> marcas;
    for (const TMarcaCampo& marca : vista.Marcas)
        if (marca.Tempo < 0 || marca.Tempo == tempo) marcas.push_back(marca);
    return marcas;
}

TColor CorDaMarca(TipoMarca tipo) {
    switch (tipo) {
        case TipoMarca::Pergunta: return clBlack;
        case TipoMarca::Resposta: return Rgb(255, 120, 0);
        case TipoMarca::Escolha: return clWhite;
        case TipoMarca::MenorF: return Rgb(150, 0, 255);
        case TipoMarca::Adversario: return Rgb(220, 0, 0);
        case TipoMarca::PosicaoChute: return Rgb(255, 255, 0);
        case TipoMarca::Caminho: return CorDoInspetor::Caminho;
        case TipoMarca::Rota: break;
    }
    return clLime;
}

std::vector<TFormaNaCelula> FormasDaMarca(TipoMarca tipo, double lado) {
    const TColor cor = CorDaMarca(tipo);
    const double largura = std::max(2.0, lado / 9);
    const double c = lado / 2;
    switch (tipo) {
        case TipoMarca::Pergunta: return {Moldura(cor, lado, largura, 0, false)};
        case TipoMarca::Resposta: return {Moldura(cor, lado, largura, largura, true)};
        case TipoMarca::Escolha: return {Moldura(cor, lado, largura, 2 * largura, false)};
        case TipoMarca::MenorF: {
            TFormaNaCelula anel = Contorno(FormaNaCelula::Circulo, cor, largura);
            anel.X = anel.Y = c;
            anel.Raio = lado * 0.3;
            return {anel};
        }
        case TipoMarca::Adversario: {
            const double b = lado * 0.3;
            return {Poligono(cor, largura, {{c - b, c - b}, {c + b, c + b}}),
                    Poligono(cor, largura, {{c - b, c + b}, {c + b, c - b}})};
        }
        case TipoMarca::PosicaoChute: {
            const double r = lado * 0.32;
            return {Poligono(cor, largura, {{c, c - r}, {c + r, c}, {c, c + r}, {c - r, c}})};
        }
        case TipoMarca::Caminho:
        case TipoMarca::Rota: break;
    }
    TFormaNaCelula ponto = Contorno(FormaNaCelula::Circulo, clBlack, 1);
    ponto.X = ponto.Y = c;
    ponto.Raio = lado * (tipo == TipoMarca::Rota ? 0.16 : 0.1);
    ponto.Preenchida = true;
    ponto.Preenchimento = cor;
    return {ponto};
}

}  // namespace tardomil
