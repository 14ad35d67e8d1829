// SPDX-License-Identifier: GPL-3.0-or-later
// A match's animation, read back with giflib: one GIF image per picture the match
// showed, each held as long as the match held it, and together the field it ended on.
#include <gtest/gtest.h>

#include <cstring>
#include <gif_lib.h>
#include <string>
#include <vector>

#include "gif/gif_do_filme.h"
#include "memoria/janela_memoria.h"
#include "relatos/imagem_campo.h"
#include "simulation/partida.h"
#include "simulation/tabela_de_opcoes.h"

namespace tardomil {
namespace {

struct TLeitura {
    const std::string* bytes;
    size_t lido = 0;
};

int Le(GifFileType* gif, GifByteType* destino, int n) {
    auto* leitura = static_cast<TLeitura*>(gif->UserData);
    const size_t quanto = std::min(static_cast<size_t>(n), leitura->bytes->size() - leitura->lido);
    std::memcpy(destino, leitura->bytes->data() + leitura->lido, quanto);
    leitura->lido += quanto;
    return static_cast<int>(quanto);
}

// The GIF's images decoded, each with its hold in hundredths of a second, and the
// field they compose at the end, by the colour at each cell's middle.
struct TGifLido {
    int Largura = 0, Altura = 0;
    std::vector<int> Esperas;
    GradeDoCampo Final{};
};

TGifLido LeGif(const std::string& bytes) {
    TLeitura leitura{&bytes};
    int erro = 0;
    GifFileType* gif = DGifOpen(&leitura, &Le, &erro);
    EXPECT_NE(gif, nullptr) << GifErrorString(erro);
    TGifLido lido;
    if (!gif) return lido;
    EXPECT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    lido.Largura = gif->SWidth;
    lido.Altura = gif->SHeight;
    std::vector<GifByteType> tela(static_cast<size_t>(gif->SWidth * gif->SHeight));
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& imagem = gif->SavedImages[i];
        GraphicsControlBlock controle{};
        EXPECT_EQ(DGifSavedExtensionToGCB(gif, i, &controle), GIF_OK);
        lido.Esperas.push_back(controle.DelayTime);
        const GifImageDesc& d = imagem.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x)
                tela[static_cast<size_t>((d.Top + y) * gif->SWidth + d.Left + x)] = imagem.RasterBits[y * d.Width + x];
    }
    const int meio = PixelsPorCelulaDaImagem / 2;
    for (int x = 0; x < TJanela::Colunas; ++x)
        for (int y = 0; y < TJanela::Linhas; ++y) {
            const GifColorType cor = gif->SColorMap->Colors[tela[static_cast<size_t>(
                (y * PixelsPorCelulaDaImagem + meio) * gif->SWidth + x * PixelsPorCelulaDaImagem + meio)]];
            lido.Final[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                static_cast<TColor>(cor.Red | cor.Green << 8 | cor.Blue << 16);
        }
    DGifCloseFile(gif, &erro);
    return lido;
}

// The worked example, watched as a window shows it: each search is followed by the two
// frames of its step, each held for the speed bar's pause.
struct TCasoDoFilme {
    const char* nome;
    int32_t velocidade;
    bool passoAPasso;
    // Holds of a frame, in hundredths: the pause, or the pause and "Próximo Passo!".
    int espera;
};

class FilmeDaPartida : public testing::TestWithParam<TCasoDoFilme> {};

TEST_P(FilmeDaPartida, UmaImagemPorQuadroDaAnimacao) {
    TJanelaMemoria janela;
    janela.Configuracao = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};
    janela.Controles[Controle::ScrollBarVelocidade] = GetParam().velocidade;
    janela.Caixas[Caixa::CBPassoAPasso] = GetParam().passoAPasso;
    TFilmeDoCampo filme;
    filme.Comeca(GradeDaJanela(janela));
    janela.Ouvinte = &filme;
    int32_t buscas = 0;
    OpcoesPartida opcoes;
    opcoes.AposBusca = [&](const TBuscaA&) { ++buscas; };
    ASSERT_EQ(Conduz(janela, BStartClick(janela, opcoes)), ResultadoPartida::Gol);

    const TGifLido gif = LeGif(GifDoFilme(filme.Quadros()));
    EXPECT_EQ(gif.Largura, 600);
    EXPECT_EQ(gif.Altura, 360);
    ASSERT_EQ(gif.Esperas.size(), static_cast<size_t>(2 * buscas));
    std::vector<int> esperadas(gif.Esperas.size(), GetParam().espera);
    // The goal's message holds the last frame a second more.
    esperadas.back() += 100;
    EXPECT_EQ(gif.Esperas, esperadas);
    EXPECT_EQ(gif.Final, GradeDaJanela(janela));
}

INSTANTIATE_TEST_SUITE_P(Gif, FilmeDaPartida,
                         testing::Values(TCasoDoFilme{"padrao", 200, false, 100},
                                         TCasoDoFilme{"rapida", 40, false, 20},
                                         TCasoDoFilme{"passo_a_passo", 41, true, 121}),
                         [](const testing::TestParamInfo<TCasoDoFilme>& caso) { return std::string(caso.param.nome); });

// What is painted after the last pause (the scene loaded, then the message that it has
// no kick position) is a picture of its own, held as a message holds it.
TEST(Gif, CenaSemPosicaoDeChuteEhUmaImagem) {
    TJanelaMemoria janela;
    janela.Configuracao = {"0", "3 7", "10 2", "0 0", "20 5 5"};
    TFilmeDoCampo filme;
    filme.Comeca(GradeDaJanela(janela));
    janela.Ouvinte = &filme;
    ASSERT_EQ(Conduz(janela, BStartClick(janela)), ResultadoPartida::Invalida);
    const TGifLido gif = LeGif(GifDoFilme(filme.Quadros()));
    EXPECT_EQ(gif.Esperas, std::vector<int>{100});
    EXPECT_EQ(gif.Final, GradeDaJanela(janela));
    EXPECT_EQ(gif.Final[3][7], clBlue);
}

TEST(Gif, SemQuadroNaoHaImagem) { EXPECT_EQ(GifDoFilme({}), ""); }

}  // namespace
}  // namespace tardomil
