// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/notas_configuracao.h"

#include <algorithm>
#include <optional>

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

std::string ForaDoCampo(const std::string& quem, int64_t x, int64_t y) {
    return quem + " está em " + TextoDaCelula(x, y) +
           ", fora do campo de 25 × 15: não aparece no campo, mas conta na partida.";
}

void NotaDaBocaDoGol(const std::vector<int32_t>& gol, std::vector<TNota>& notas) {
    if (gol[2] <= 0) return;
    const int32_t primeira = gol[1];
    const int32_t ultima = Soma32(Soma32(primeira, gol[2]), -1);
    const bool dentro = TJanela::DentroDoCampo(gol[0], primeira) && TJanela::DentroDoCampo(gol[0], ultima) &&
                        primeira <= ultima;
    if (dentro) return;
    notas.push_back({false, "A boca do gol (coluna " + std::to_string(gol[0]) + ", linhas " +
                                std::to_string(primeira) + " a " + std::to_string(ultima) +
                                ") sai do campo de 25 × 15: o que fica fora não aparece no campo."});
}

}  // namespace

std::vector<TNota> NotasDaConfiguracao(const std::vector<std::string>& linhas, bool goleiroAtivado) {
    std::vector<TNota> notas;
    if (linhas.empty()) return notas;
    std::optional<TCenaEditavel> lida;
    try {
        lida.emplace(linhas, goleiroAtivado);
    } catch (const EErro&) {
        return notas;
    }
    const TCenaEditavel& cena = *lida;
    const auto numero = cena.Valores(0, 1);
    if (!numero) {
        notas.push_back({true, "A linha 1 deve ter um só valor, o número de adversários; sem ele nada mais é lido "
                               "e o campo fica vazio."});
        return notas;
    }

    for (const TLinhaDeEntidade& e : kEntidades) {
        const auto valores = cena.Valores(e.Linha, e.Valores);
        if (!valores) {
            notas.push_back({false, "A linha " + std::to_string(e.Linha + 1) + " (" + e.Nome + ") precisa de " +
                                        std::to_string(e.Valores) + " valores e é ignorada: " + e.SeIgnorada + "."});
            continue;
        }
        const int32_t x = (*valores)[0];
        const int32_t y = (*valores)[1];
        const bool presente = e.Linha != kLinhaGoleiro || (goleiroAtivado && (x != 0 || y != 0));
        if (e.Linha == kLinhaGol)
            NotaDaBocaDoGol(*valores, notas);
        else if (presente && !TJanela::DentroDoCampo(x, y))
            notas.push_back({false, ForaDoCampo(e.Quem, x, y)});
    }

    // The opponents' lines: only those with four values make an opponent.
    const int32_t declarados = std::max((*numero)[0], 0);
    const size_t fim = kPrimeiroAdversario + static_cast<size_t>(declarados);
    int32_t lidos = 0;
    std::optional<size_t> primeiraQueFalta;
    for (size_t i = kPrimeiroAdversario; i < std::min(fim, linhas.size()); ++i) {
        const auto valores = cena.Valores(i, 4);
        if (!valores) {
            if (!primeiraQueFalta) primeiraQueFalta = i;
            continue;
        }
        ++lidos;
        if (!TJanela::DentroDoCampo((*valores)[0], (*valores)[1]))
            notas.push_back(
                {false, ForaDoCampo("O adversário da linha " + std::to_string(i + 1), (*valores)[0], (*valores)[1])});
    }
    if (lidos < declarados) {
        const size_t falta = primeiraQueFalta.value_or(std::min(fim, linhas.size()));
        notas.push_back({true, "A linha 1 declara " + Contagem(declarados, "adversário", "adversários") + ", mas só " +
                                   std::to_string(lidos) + (lidos == 1 ? " linha tem" : " linhas têm") +
                                   " os 4 valores de um adversário (a primeira que falta é a linha " +
                                   std::to_string(falta + 1) +
                                   "): ao iniciar, a partida para quando os adversários se movem, com o erro "
                                   "“List index out of bounds (" +
                                   std::to_string(lidos) + ")”."});
    }
    for (size_t i = fim; i < linhas.size(); ++i) {
        if (DivideTokens(linhas[i]).empty()) continue;
        notas.push_back({false, "A partir da linha " + std::to_string(i + 1) + " nada é lido: a linha 1 declara " +
                                    Contagem(declarados, "adversário", "adversários") + "."});
        break;
    }
    return notas;
}

}  // namespace tardomil
