#include "world/leitor_configuracao.h"

#include <algorithm>
#include <memory>

#include "world/aritmetica32.h"
#include "world/tokens.h"

namespace tardomil {

namespace {

// The line numbered from 1; a line the text does not have reads as empty.
std::vector<std::string> TokensDaLinha(const std::vector<std::string>& linhas, int64_t numero) {
    if (numero < 1 || numero > static_cast<int64_t>(linhas.size())) return {};
    return DivideTokens(linhas[static_cast<size_t>(numero - 1)]);
}

void LeRobo(const std::vector<std::string>& t, TArquivoDados& dados, TJanela& janela) {
    dados.Robo.X = StrToInt(t[0]);
    dados.Robo.Y = StrToInt(t[1]);
    janela.PintaCelula(dados.Robo.X, dados.Robo.Y, clBlue);
}

void LeBola(const std::vector<std::string>& t, TArquivoDados& dados, TJanela& janela) {
    dados.Bola.X = StrToInt(t[0]);
    dados.Bola.Y = StrToInt(t[1]);
    dados.Objetivo.X = dados.Bola.X;
    dados.Objetivo.Y = dados.Bola.Y;
    janela.PintaCelula(dados.Bola.X, dados.Bola.Y, clWhite);
}

void LeGoleiro(const std::vector<std::string>& t, TArquivoDados& dados, TJanela& janela) {
    dados.Goleiro.X = StrToInt(t[0]);
    dados.Goleiro.Y = StrToInt(t[1]);
    // A goalkeeper at (0, 0) means there is none, whatever the check box says.
    if ((dados.Goleiro.X == 0 && dados.Goleiro.Y == 0) || !janela.Marcada(Caixa::CBGoleiro)) {
        janela.GoleiroAtivo = false;
        return;
    }
    janela.GoleiroAtivo = true;
    dados.Goleiro.Dx = 0;
    dados.Goleiro.Dy = 0;
    janela.PintaCelula(dados.Goleiro.X, dados.Goleiro.Y, clMaroon);
}

void LeGol(const std::vector<std::string>& t, TArquivoDados& dados, TJanela& janela) {
    dados.GolX1 = StrToInt(t[0]);
    dados.GolX2 = dados.GolX1;
    dados.GolY1 = StrToInt(t[1]);
    const int32_t tamanho = StrToInt(t[2]);
    dados.GolY2 = Sub32(Soma32(dados.GolY1, tamanho), 1);
    // Only rows on the field can show; walking a mouth of billions of rows would hang.
    const int64_t primeira = std::max<int64_t>(dados.GolY1, 0);
    const int64_t ultima = std::min<int64_t>(dados.GolY2, TJanela::Linhas - 1);
    for (int64_t y = primeira; y <= ultima; ++y) janela.PintaCelula(dados.GolX2, static_cast<int32_t>(y), clBlack);
}

void LeAdversario(const std::vector<std::string>& t, TArquivoDados& dados, TJanela& janela) {
    auto adversario = std::make_unique<TAdversario>();
    adversario->X = StrToInt(t[0]);
    adversario->Y = StrToInt(t[1]);
    adversario->Dx = StrToInt(t[2]);
    adversario->Dy = StrToInt(t[3]);
    const TAdversario& lido = dados.Adversarios.Adiciona(std::move(adversario));
    janela.PintaCelula(lido.X, lido.Y, clRed);
}

}  // namespace

void LeConfiguracao(const std::vector<std::string>& linhas, TArquivoDados& dados, TJanela& janela) {
    janela.LimpaCampo();

    const auto primeira = TokensDaLinha(linhas, 1);
    if (primeira.size() != 1) return;
    dados.NumAdversarios = StrToInt(primeira[0]);

    if (auto t = TokensDaLinha(linhas, 2); t.size() == 2) LeRobo(t, dados, janela);
    if (auto t = TokensDaLinha(linhas, 3); t.size() == 2) LeBola(t, dados, janela);
    if (auto t = TokensDaLinha(linhas, 4); t.size() == 2) LeGoleiro(t, dados, janela);
    if (auto t = TokensDaLinha(linhas, 5); t.size() == 3) LeGol(t, dados, janela);

    // Declared opponents past the end of the text read as empty lines and are all
    // skipped, so the loop stops at the text's end whatever the declared count.
    const int64_t ultimaLinha =
        std::min<int64_t>(5 + static_cast<int64_t>(dados.NumAdversarios), static_cast<int64_t>(linhas.size()));
    for (int64_t numero = 6; numero <= ultimaLinha; ++numero)
        if (auto t = TokensDaLinha(linhas, numero); t.size() == 4) LeAdversario(t, dados, janela);
}

}  // namespace tardomil
