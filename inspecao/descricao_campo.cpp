// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/descricao_campo.h"

#include <algorithm>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/textos.h"
#include "janela/janela.h"

namespace tardomil {

namespace {

// Lists longer than this end with how many more there are.
constexpr size_t kCelulasNomeadas = 8;

// Names at most eight cells and gives the rest as a number: ten cells make eight names and "e mais
// 2". No cells give an empty string.
std::string ListaDeCelulas(const std::vector<TEstado>& celulas) {
    std::string lista;
    const size_t nomeadas = std::min(celulas.size(), kCelulasNomeadas);
    for (size_t i = 0; i < nomeadas; ++i) {
        // The word "e" goes only before the last cell of a full list. In a cut list i + 1 never
        // reaches the size, so commas join the names and the return after the loop adds "e mais".
        if (i > 0) lista += i + 1 == celulas.size() ? Formata(" %1 ", Tr("e")) : ", ";
        lista += TextoDaCelula(celulas[i]);
    }
    if (nomeadas < celulas.size()) return Formata(Tr("%1 e mais %2"), lista, celulas.size() - nomeadas);
    return lista;
}

// The goal is painted down one column: "gol na coluna 20, linhas 5 a 9" when it is one run.
std::string TextoDoGol(const std::vector<TEstado>& celulas) {
    // Needs at least one cell; DescricaoDoCampo checks that before it calls.
    const TEstado& primeira = celulas.front();
    const bool umaColuna =
        std::all_of(celulas.begin(), celulas.end(), [&](const TEstado& c) { return c.X == primeira.X; });
    // Right only for distinct cells with Y ascending, the order celulasDe gives. Rows 5 to 9 make
    // 9 - 5 + 1 = 5, the size; with row 7 painted another colour four cells remain, and the goal
    // is listed cell by cell.
    const bool seguidas = celulas.back().Y - primeira.Y + 1 == static_cast<int32_t>(celulas.size());
    if (!umaColuna || !seguidas) return Formata(Tr("gol em %1"), ListaDeCelulas(celulas));
    if (celulas.size() == 1) return Formata(Tr("gol na coluna %1, linha %2"), primeira.X, primeira.Y);
    return Formata(Tr("gol na coluna %1, linhas %2 a %3"), primeira.X, primeira.Y, celulas.back().Y);
}

// Um and Varios hold the untranslated texts; they go through Tr only when the description is
// built.
struct TPintado {
    TColor Cor;
    const char* Um;
    const char* Varios;
};

// Where each thing stands, then how far the route and the trails reach.
constexpr TPintado kPostos[] = {
    {clBlue, "robô em %1", "robôs em %1"},
    {clWhite, "bola em %1", "bolas em %1"},
    {clMaroon, "goleiro em %1", "goleiros em %1"},
    {clRed, "adversário em %1", "adversários em %1"},
};
// Varios is empty because the loop over this table reads only Um; singular or plural is settled by
// Quantidade, on the count.
constexpr TPintado kContados[] = {
    {clLime, "rota planejada em %1", ""},     {clAqua, "rastro do robô em %1", ""},
    {clPurple, "rastro dos adversários em %1", ""}, {clSilver, "rastro da bola em %1", ""},
    {clOlive, "rastro do goleiro em %1", ""},
};

}  // namespace

std::string DescricaoDoCampo(const std::function<TColor(int32_t X, int32_t Y)>& cor, const std::vector<TEstado>& alvos) {
    // Scans column by column with the rows ascending, an order TextoDoGol relies on.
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
        if (!celulas.empty())
            partes.push_back(Formata(Tr(celulas.size() == 1 ? posto.Um : posto.Varios), ListaDeCelulas(celulas)));
        // The goal takes its turn after the ball even when no ball is painted. It is not in
        // kPostos because its wording depends on how its cells lie.
        if (posto.Cor == clWhite) {
            const std::vector<TEstado> gol = celulasDe(clBlack);
            if (!gol.empty()) partes.push_back(TextoDoGol(gol));
        }
    }
    for (const TPintado& contado : kContados) {
        const auto n = static_cast<int64_t>(celulasDe(contado.Cor).size());
        if (n > 0) partes.push_back(Formata(Tr(contado.Um), Quantidade(n, "%1 célula", "%1 células")));
    }
    std::string lista;
    for (size_t i = 0; i < partes.size(); ++i) lista += (i > 0 ? "; " : "") + partes[i];
    std::string texto = Formata(Tr("Campo de 25 por 15 células: %1."), partes.empty() ? std::string(Tr("todas verdes")) : lista);
    texto += ' ';
    if (alvos.empty()) return texto + std::string(Tr("Nenhuma posição de chute."));
    return texto + Formata(alvos.size() == 1 ? Tr("Posição de chute: %1.") : Tr("Posições de chute: %1."),
                           ListaDeCelulas(alvos));
}

}  // namespace tardomil
