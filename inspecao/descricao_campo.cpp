// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/descricao_campo.h"

#include <algorithm>

#include "inspecao/textos.h"
#include "janela/janela.h"

namespace tardomil {

namespace {

// Lists longer than this end with how many more there are.
constexpr size_t kCelulasNomeadas = 8;

std::string ListaDeCelulas(const std::vector<TEstado>& celulas) {
    std::string lista;
    const size_t nomeadas = std::min(celulas.size(), kCelulasNomeadas);
    for (size_t i = 0; i < nomeadas; ++i) {
        if (i > 0) lista += i + 1 == celulas.size() ? " e " : ", ";
        lista += TextoDaCelula(celulas[i]);
    }
    if (nomeadas < celulas.size()) lista += " e mais " + std::to_string(celulas.size() - nomeadas);
    return lista;
}

// The goal is painted down one column: "gol na coluna 20, linhas 5 a 9" when it is one run.
std::string TextoDoGol(const std::vector<TEstado>& celulas) {
    const TEstado& primeira = celulas.front();
    const bool umaColuna =
        std::all_of(celulas.begin(), celulas.end(), [&](const TEstado& c) { return c.X == primeira.X; });
    const bool seguidas = celulas.back().Y - primeira.Y + 1 == static_cast<int32_t>(celulas.size());
    if (!umaColuna || !seguidas) return "gol em " + ListaDeCelulas(celulas);
    std::string texto = "gol na coluna " + std::to_string(primeira.X);
    if (celulas.size() == 1) return texto + ", linha " + std::to_string(primeira.Y);
    return texto + ", linhas " + std::to_string(primeira.Y) + " a " + std::to_string(celulas.back().Y);
}

struct TPintado {
    TColor Cor;
    const char* Um;
    const char* Varios;
};

// Where each thing stands, then how far the route and the trails reach.
constexpr TPintado kPostos[] = {
    {clBlue, "robô em ", "robôs em "},
    {clWhite, "bola em ", "bolas em "},
    {clMaroon, "goleiro em ", "goleiros em "},
    {clRed, "adversário em ", "adversários em "},
};
constexpr TPintado kContados[] = {
    {clLime, "rota planejada", ""},      {clAqua, "rastro do robô", ""},   {clPurple, "rastro dos adversários", ""},
    {clSilver, "rastro da bola", ""},    {clOlive, "rastro do goleiro", ""},
};

}  // namespace

std::string DescricaoDoCampo(const std::function<TColor(int32_t X, int32_t Y)>& cor, const std::vector<TEstado>& alvos) {
    auto celulasDe = [&cor](TColor procurada) {
        std::vector<TEstado> celulas;
        for (int32_t X = 0; X < TJanela::Colunas; ++X)
            for (int32_t Y = 0; Y < TJanela::Linhas; ++Y)
                if (cor(X, Y) == procurada) celulas.push_back({X, Y});
        return celulas;
    };
    std::vector<std::string> partes;
    for (const TPintado& posto : kPostos) {
        const std::vector<TEstado> celulas = celulasDe(posto.Cor);
        if (!celulas.empty()) partes.push_back((celulas.size() == 1 ? posto.Um : posto.Varios) + ListaDeCelulas(celulas));
        if (posto.Cor == clWhite) {
            const std::vector<TEstado> gol = celulasDe(clBlack);
            if (!gol.empty()) partes.push_back(TextoDoGol(gol));
        }
    }
    for (const TPintado& contado : kContados) {
        const auto n = static_cast<int64_t>(celulasDe(contado.Cor).size());
        if (n > 0) partes.push_back(std::string(contado.Um) + " em " + Contagem(n, "célula", "células"));
    }
    std::string texto = "Campo de 25 por 15 células: ";
    if (partes.empty()) texto += "todas verdes";
    for (size_t i = 0; i < partes.size(); ++i) texto += (i > 0 ? "; " : "") + partes[i];
    texto += ". ";
    if (alvos.empty()) return texto + "Nenhuma posição de chute.";
    return texto + (alvos.size() == 1 ? "Posição de chute: " : "Posições de chute: ") + ListaDeCelulas(alvos) + ".";
}

}  // namespace tardomil
