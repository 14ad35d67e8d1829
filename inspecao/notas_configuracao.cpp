// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/notas_configuracao.h"

#include <algorithm>
#include <optional>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/textos.h"
#include "janela/janela.h"
#include "world/edicao_cena.h"
#include "world/erro.h"
#include "world/tokens.h"

namespace tardomil {

namespace {

constexpr size_t kPrimeiroAdversario = 5;

constexpr size_t kLinhaGoleiro = 3;
constexpr size_t kLinhaGol = 4;

// Linha counts from 0, and Valores is how many values the line must have to be read. The texts are
// keys that go through Tr only when a note is made, so the table itself can stay constexpr.
struct TLinhaDeEntidade {
    size_t Linha;
    size_t Valores;
    const char* Nome;
    const char* Quem;
    const char* SeIgnorada;
};

constexpr TLinhaDeEntidade kEntidades[] = {
    {1, 2, "robô", "O robô", "o robô fica em (0, 0)"},
    {2, 2, "bola", "A bola", "a bola fica em (0, 0)"},
    {kLinhaGoleiro, 2, "goleiro", "O goleiro", "o goleiro fica em (0, 0)"},
    {kLinhaGol, 3, "gol", "O gol", "o gol fica na coluna 0, sem boca, e não há posição de chute"},
};

// The caller passes quem already translated; only the sentence around it goes through Tr here.
std::string ForaDoCampo(std::string_view quem, int64_t x, int64_t y) {
    return Formata(Tr("%1 está em %2, fora do campo de 25 × 15: não aparece no campo, mas conta na partida."), quem,
                   TextoDaCelula(x, y));
}

// gol holds the column, the first row and the number of rows. A mouth without rows gets no note.
void NotaDaBocaDoGol(const std::vector<int32_t>& gol, std::vector<TNota>& notas) {
    if (gol[2] <= 0) return;
    const int32_t primeira = gol[1];
    // The last row is included: first row 6 with 3 rows gives 6 + 3 - 1 = 8.
    const int32_t ultima = Soma32(Soma32(primeira, gol[2]), -1);
    // Checking both ends is enough, as the mouth stays in one column. With a positive number of
    // rows the last can come before the first only if the sum did not fit 32 bits, and the final
    // test refuses that.
    const bool dentro = TJanela::DentroDoCampo(gol[0], primeira) && TJanela::DentroDoCampo(gol[0], ultima) &&
                        primeira <= ultima;
    if (dentro) return;
    notas.push_back({false, Formata(Tr("A boca do gol (coluna %1, linhas %2 a %3) sai do campo de 25 × 15: o que fica "
                                       "fora não aparece no campo."),
                                    gol[0], primeira, ultima)});
}

}  // namespace

std::vector<TNota> NotasDaConfiguracao(const std::vector<std::string>& linhas, bool goleiroAtivado) {
    std::vector<TNota> notas;
    if (linhas.empty()) return notas;
    std::optional<TCenaEditavel> lida;
    try {
        // The optional lets the scene be built inside the try and still be used after it. Lines
        // that make the constructor throw EErro give no notes.
        lida.emplace(linhas, goleiroAtivado);
    } catch (const EErro&) {
        return notas;
    }
    const TCenaEditavel& cena = *lida;
    const auto numero = cena.Valores(0, 1);
    if (!numero) {
        notas.push_back({true, std::string(Tr("A linha 1 deve ter um só valor, o número de adversários; sem ele nada "
                                              "mais é lido e o campo fica vazio."))});
        // Nothing below can go on without the count, since the range of the opponents' lines comes
        // from it.
        return notas;
    }

    for (const TLinhaDeEntidade& e : kEntidades) {
        const auto valores = cena.Valores(e.Linha, e.Valores);
        if (!valores) {
            notas.push_back({false, Formata(Tr("A linha %1 (%2) precisa de %3 valores e é ignorada: %4."), e.Linha + 1,
                                            Tr(e.Nome), e.Valores, Tr(e.SeIgnorada))});
            continue;
        }
        const int32_t x = (*valores)[0];
        const int32_t y = (*valores)[1];
        // Only the goalkeeper can be absent: when not activated, or when at (0, 0), its position
        // gets no note.
        const bool presente = e.Linha != kLinhaGoleiro || (goleiroAtivado && (x != 0 || y != 0));
        if (e.Linha == kLinhaGol)
            NotaDaBocaDoGol(*valores, notas);
        else if (presente && !TJanela::DentroDoCampo(x, y))
            notas.push_back({false, ForaDoCampo(Tr(e.Quem), x, y)});
    }

    // The opponents' lines: only those with four values make an opponent.
    const int32_t declarados = std::max((*numero)[0], 0);
    // A negative count has become 0 by now, as converting it to size_t would give a huge end. With
    // 3 declared, the end is 8 and the opponents are indices 5, 6 and 7.
    const size_t fim = kPrimeiroAdversario + static_cast<size_t>(declarados);
    int32_t lidos = 0;
    std::optional<size_t> primeiraQueFalta;
    for (size_t i = kPrimeiroAdversario; i < std::min(fim, linhas.size()); ++i) {
        const auto valores = cena.Valores(i, 4);
        if (!valores) {
            if (!primeiraQueFalta) primeiraQueFalta = i;
            continue;
        }
        // An opponent off the field still counts as read; it only gets a note of its own.
        ++lidos;
        if (!TJanela::DentroDoCampo((*valores)[0], (*valores)[1]))
            notas.push_back({false, ForaDoCampo(Formata(Tr("O adversário da linha %1"), i + 1), (*valores)[0],
                                                (*valores)[1])});
    }
    if (lidos < declarados) {
        const size_t falta = primeiraQueFalta.value_or(std::min(fim, linhas.size()));
        notas.push_back({true, Formata(lidos == 1 ? Tr("A linha 1 declara %1, mas só %2 linha tem os 4 valores de um "
                                                       "adversário (a primeira que falta é a linha %3): ao iniciar, a "
                                                       "partida para quando os adversários se movem, com o erro “List "
                                                       "index out of bounds (%2)”.")
                                                  : Tr("A linha 1 declara %1, mas só %2 linhas têm os 4 valores de um "
                                                       "adversário (a primeira que falta é a linha %3): ao iniciar, a "
                                                       "partida para quando os adversários se movem, com o erro “List "
                                                       "index out of bounds (%2)”."),
                                       Quantidade(declarados, "%1 adversário", "%1 adversários"), lidos, falta + 1)});
    }
    for (size_t i = fim; i < linhas.size(); ++i) {
        // Lines without tokens are passed over, so trailing blank lines raise no note. The first
        // line with content gets the only one, which covers those after it too.
        if (DivideTokens(linhas[i]).empty()) continue;
        notas.push_back({false, Formata(Tr("A partir da linha %1 nada é lido: a linha 1 declara %2."), i + 1,
                                        Quantidade(declarados, "%1 adversário", "%1 adversários"))});
        break;
    }
    return notas;
}

}  // namespace tardomil
