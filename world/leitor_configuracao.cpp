// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/leitor_configuracao.h"

#include <algorithm>
#include <memory>

#include "world/aritmetica32.h"
#include "world/tokens.h"

namespace tardomil {

namespace {

// The line numbered from 1; a line the text does not have reads as empty.
std::vector<std::string> TokensDaLinha(const std::vector<std::string>& linhas, int64_t numero) {
    // The range is checked in 64 bits before the cast, so the index below cannot wrap.
    if (numero < 1 || numero > static_cast<int64_t>(linhas.size())) return {};
    return DivideTokens(linhas[static_cast<size_t>(numero - 1)]);
}

void LeRobo(const std::vector<std::string>& t, TArquivoDados& dados, TOuvinteLeitura& ouvinte) {
    // Each value is stored as soon as it converts. If the second one fails, X is already changed
    // but the listener is not told.
    dados.Robo.X = StrToInt(t[0]);
    dados.Robo.Y = StrToInt(t[1]);
    ouvinte.RoboLido(dados.Robo);
}

void LeBola(const std::vector<std::string>& t, TArquivoDados& dados, TOuvinteLeitura& ouvinte) {
    dados.Bola.X = StrToInt(t[0]);
    dados.Bola.Y = StrToInt(t[1]);
    // The objective starts at the ball's cell, so a skipped ball line leaves both untouched.
    dados.Objetivo.X = dados.Bola.X;
    dados.Objetivo.Y = dados.Bola.Y;
    ouvinte.BolaLida(dados.Bola);
}

void LeGoleiro(const std::vector<std::string>& t, TArquivoDados& dados, TOuvinteLeitura& ouvinte) {
    dados.Goleiro.X = StrToInt(t[0]);
    dados.Goleiro.Y = StrToInt(t[1]);
    // The line carries only a position, so the velocity is cleared here.
    dados.Goleiro.Dx = 0;
    dados.Goleiro.Dy = 0;
    ouvinte.GoleiroLido(dados.Goleiro);
}

void LeGol(const std::vector<std::string>& t, TArquivoDados& dados, TOuvinteLeitura& ouvinte) {
    dados.GolX1 = StrToInt(t[0]);
    dados.GolX2 = dados.GolX1;
    dados.GolY1 = StrToInt(t[1]);
    const int32_t tamanho = StrToInt(t[2]);
    // The text gives a size and the record keeps the last row, both ends included: start 4 and
    // size 3 give 6. A size of 0 gives 3, below the start, which means no mouth.
    dados.GolY2 = Sub32(Soma32(dados.GolY1, tamanho), 1);
    ouvinte.GolLido(dados);
}

void LeAdversario(const std::vector<std::string>& t, TArquivoDados& dados, TOuvinteLeitura& ouvinte) {
    auto adversario = std::make_unique<TAdversario>();
    adversario->X = StrToInt(t[0]);
    adversario->Y = StrToInt(t[1]);
    adversario->Dx = StrToInt(t[2]);
    adversario->Dy = StrToInt(t[3]);
    // Added only after all four values convert, so a failing line leaves no half-read opponent.
    // The list takes ownership, and the listener gets the stored object.
    const TAdversario& lido = dados.Adversarios.Adiciona(std::move(adversario));
    ouvinte.AdversarioLido(lido);
}

}  // namespace

TLeituraDaConfiguracao LeConfiguracao(const std::vector<std::string>& linhas, TArquivoDados& dados,
                                      TOuvinteLeitura& ouvinte) {
    const auto primeira = TokensDaLinha(linhas, 1);
    const TLeituraDaConfiguracao leitura{static_cast<int32_t>(std::min<size_t>(linhas.size(), INT32_MAX)),
                                         static_cast<int32_t>(std::min<size_t>(primeira.size(), INT32_MAX))};
    // Without exactly one value in the first line nothing is stored and the listener hears
    // nothing, but the caller still gets the counts.
    if (!leitura.LeuAlemDaPrimeira()) return leitura;
    dados.NumAdversarios = StrToInt(primeira[0]);

    // The exact size test also guards the fixed indexes used by the reading functions.
    if (auto t = TokensDaLinha(linhas, 2); t.size() == 2) LeRobo(t, dados, ouvinte);
    if (auto t = TokensDaLinha(linhas, 3); t.size() == 2) LeBola(t, dados, ouvinte);
    if (auto t = TokensDaLinha(linhas, 4); t.size() == 2) LeGoleiro(t, dados, ouvinte);
    if (auto t = TokensDaLinha(linhas, 5); t.size() == 3) LeGol(t, dados, ouvinte);

    // Declared opponents past the end of the text read as empty lines and are all
    // skipped, so the loop stops at the text's end whatever the declared count.
    const int64_t ultimaLinha =
        std::min<int64_t>(5 + static_cast<int64_t>(dados.NumAdversarios), static_cast<int64_t>(linhas.size()));
    for (int64_t numero = 6; numero <= ultimaLinha; ++numero)
        if (auto t = TokensDaLinha(linhas, numero); t.size() == 4) LeAdversario(t, dados, ouvinte);
    return leitura;
}

}  // namespace tardomil
