// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/desenho_inspetor.h"

#include <algorithm>

#include "inspecao/explicacao.h"
#include "inspecao/textos.h"

namespace tardomil {

namespace MedidasDaCelula {

// Works out, from a cell's side in pixels, the sizes, places, colours and letters of its marks,
// and draws nothing itself. The measures here are plain functions of the side with a lower limit,
// so that marks stay visible on small cells; the disc and triangle functions below turn a cell's
// flags into placed shapes. Divisions between integers drop the fraction, so a goal cell of 40
// pixels has a border of 6.
int Borda(const TVistaCelula& vista, int lado) { return vista.Gol ? std::max(2, lado / 6) : 1; }
double RaioDoAnel(int lado) { return lado * 0.40; }
// Dividing by 12.0 keeps the fraction: 30 pixels give 2.5, where an integer division would give 2.
double LarguraDoAnel(int lado) { return std::max(1.5, lado / 12.0); }
double PernaDoAlvo(int lado) { return lado * 0.5; }
double RaioDoSelo(int lado) { return std::max(3.0, lado * 0.19); }
int LarguraDaMoldura(int lado) { return std::max(2, lado / 10); }
int LarguraDaLinha(int lado, bool rota) { return std::max(2, rota ? lado / 7 : lado / 12); }
double PixelsDosNumeros(int lado) { return std::max(8.0, lado * 0.34); }
// Cuts to whole pixels, with 7 as the least: 8.16 gives 8.
int PixelsDaFonte(double pixels) { return std::max(7, static_cast<int>(pixels)); }

}  // namespace MedidasDaCelula

// The order of the tests is the order from left to right, and only what is present takes a place.
std::vector<TDiscoNaCelula> DiscosDaCelula(const TVistaCelula& vista, int lado) {
    std::vector<TCorRgb> cores;
    if (vista.Adversario) cores.push_back(CorRgb(clRed));
    if (vista.Goleiro) cores.push_back(CorRgb(clMaroon));
    if (vista.Bola) cores.push_back(CorRgb(clWhite));
    if (vista.Robo) cores.push_back(CorRgb(clBlue));
    const auto n = static_cast<double>(cores.size());
    const double raio = lado * (cores.size() == 1 ? 0.24 : 0.40 / n + 0.02);
    std::vector<TDiscoNaCelula> discos;
    for (size_t i = 0; i < cores.size(); ++i) {
        // Offsets are symmetric about zero: three discs on 30 pixels have radius 4.6 and a step of
        // 10.2, so their centres are at 4.8, 15 and 25.2.
        const double desvio = (static_cast<double>(i) - (n - 1) / 2) * (2 * raio + 1);
        discos.push_back({cores[i], lado / 2.0 + desvio, lado / 2.0, raio});
    }
    return discos;
}

std::vector<TAchadoNaCelula> AchadosDaCelula(const TVistaCelula& vista, int lado) {
    std::vector<TCorRgb> cores;
    if (vista.NaoAdmissivel) cores.push_back(CoresDoInspetor::NaoAdmissivel);
    if (vista.NaoConsistente) cores.push_back(CoresDoInspetor::NaoConsistente);
    const double largura = std::max(7.0, lado * 0.36);
    // Half the row's width goes left of the middle: two findings on 30 pixels are 10.8 wide and
    // start at 4.2 and 15.
    double esquerda = lado / 2.0 - largura * static_cast<double>(cores.size()) / 2;
    std::vector<TAchadoNaCelula> achados;
    for (const TCorRgb& cor : cores) {
        achados.push_back({cor, esquerda, 1.5, largura, largura * 0.8});
        esquerda += largura;
    }
    return achados;
}

std::string TextoDoF(const TVistaCelula& vista) { return TextoDoNumero(vista.F); }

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

// EhMantido is asked first; of the rest, whatever is not a repeat counts as refused.
TCorRgb CorDoDestino(DestinoCandidato destino) {
    if (EhMantido(destino)) return CoresDoInspetor::Mantido;
    return destino == DestinoCandidato::Repetido ? CoresDoInspetor::Repetido : CoresDoInspetor::Recusado;
}

}  // namespace tardomil
