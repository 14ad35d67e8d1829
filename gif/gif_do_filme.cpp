// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif/gif_do_filme.h"

#include <algorithm>
#include <array>
#include <gif_lib.h>
#include <iterator>
#include <stdexcept>

#include "relatos/imagem_campo.h"

namespace tardomil {

namespace {

// Encodes the pictures of a match as a looping GIF in memory, through giflib. GifDoFilme writes
// the header once, then for each picture finds the rectangle of cells that changed and writes only
// that part over what is already shown, and last closes the encoder and takes the bytes.
// TEscritorGif owns the giflib handle and the buffer that Escreve fills, and turns giflib's errors
// into std::runtime_error.
constexpr int Lado = PixelsPorCelulaDaImagem;

// giflib's output callback: UserData is the address of the writer's bytes_, and returning n
// reports the whole block as written.
int Escreve(GifFileType* gif, const GifByteType* bytes, int n) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
    return n;
}

// The colour must be in kCoresDoCampo: for a missing one the search ends one past the last index.
GifByteType IndiceDaCor(TColor cor) {
    return static_cast<GifByteType>(std::find(std::begin(kCoresDoCampo), std::end(kCoresDoCampo), cor) -
                                    std::begin(kCoresDoCampo));
}

// The cells, in columns and rows, that differ from the picture before.
struct TRetangulo {
    // Starts inside out, so the first differing cell sets all four bounds through min and max, and
    // X1 below 0 still means that nothing differed.
    int X0 = TJanela::Colunas, Y0 = TJanela::Linhas, X1 = -1, Y1 = -1;
};

TRetangulo Mudancas(const GradeDoCampo* antes, const GradeDoCampo& agora) {
    TRetangulo r;
    // The first picture has nothing under it, so it is written whole.
    if (!antes) return {0, 0, TJanela::Colunas - 1, TJanela::Linhas - 1};
    for (int x = 0; x < TJanela::Colunas; ++x)
        for (int y = 0; y < TJanela::Linhas; ++y)
            if ((*antes)[static_cast<size_t>(x)][static_cast<size_t>(y)] != agora[static_cast<size_t>(x)][static_cast<size_t>(y)]) {
                // Changes at (2, 5) and (4, 3) give columns 2 to 4 and rows 3 to 5, unchanged
                // cells between them included.
                r = {std::min(r.X0, x), std::min(r.Y0, y), std::max(r.X1, x), std::max(r.Y1, y)};
            }
    // A picture that changes nothing is still a picture of the match: one cell of it.
    if (r.X1 < 0) return {0, 0, 0, 0};
    return r;
}

class TEscritorGif {
public:
    TEscritorGif() {
        int erro = 0;
        gif_ = EGifOpen(&bytes_, &Escreve, &erro);
        if (!gif_) throw std::runtime_error(GifErrorString(erro));
        // Asks for GIF89a, the version that has the extension blocks written below.
        EGifSetGifVersion(gif_, true);
    }
    // Closes the handle when an exception kept Termina from doing it; the result is ignored, as a
    // destructor should not throw.
    ~TEscritorGif() {
        if (gif_) EGifCloseFile(gif_, nullptr);
    }
    // giflib holds the address of bytes_, and a copy would close the same handle twice.
    TEscritorGif(const TEscritorGif&) = delete;
    TEscritorGif& operator=(const TEscritorGif&) = delete;

    void Confere(int resultado) const {
        if (resultado == GIF_ERROR) throw std::runtime_error(GifErrorString(gif_->Error));
    }

    void Cabecalho() {
        // A GIF colour table's size is a power of two; entries past the field's colours stay zero.
        std::array<GifColorType, 16> cores{};
        for (size_t i = 0; i < std::size(kCoresDoCampo); ++i)
            cores[i] = {Vermelho(kCoresDoCampo[i]), Verde(kCoresDoCampo[i]), Azul(kCoresDoCampo[i])};
        ColorMapObject* mapa = GifMakeMapObject(static_cast<int>(cores.size()), cores.data());
        // The result is checked only after the map is freed, so a failure does not leak it.
        const int feito = EGifPutScreenDesc(gif_, LarguraDaImagemDoCampo, AlturaDaImagemDoCampo, 4, 0, mapa);
        GifFreeMapObject(mapa);
        Confere(feito);
        // Played again and again, as a slide shows it.
        Confere(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        Confere(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"));
        // Sub-block 1 followed by a 16-bit loop count, where 0 means without end.
        const GifByteType voltas[] = {1, 0, 0};
        Confere(EGifPutExtensionBlock(gif_, 3, voltas));
        Confere(EGifPutExtensionTrailer(gif_));
    }

    void Quadro(const GradeDoCampo& grade, const TRetangulo& r, uint32_t milissegundos) {
        GraphicsControlBlock controle{};
        // Leaves each picture in place, which is what lets the next one carry only its changes.
        controle.DisposalMode = DISPOSE_DO_NOT;
        // Rounded to hundredths of a second: 254 ms gives 25 and 255 ms gives 26. The cap is the
        // largest value the format's 16-bit delay holds.
        controle.DelayTime = static_cast<int>(std::min<uint32_t>((milissegundos + 5) / 10, 65535));
        controle.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extensao[4];
        const size_t tamanho = EGifGCBToExtension(&controle, extensao);
        Confere(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(tamanho), extensao));
        const int largura = (r.X1 - r.X0 + 1) * Lado, altura = (r.Y1 - r.Y0 + 1) * Lado;
        Confere(EGifPutImageDesc(gif_, r.X0 * Lado, r.Y0 * Lado, largura, altura, false, nullptr));
        std::vector<GifPixelType> linha(static_cast<size_t>(largura));
        for (int py = 0; py < altura; ++py) {
            // Integer division turns a pixel row into its cell row, so each cell is repeated Lado
            // times down, and likewise across.
            const auto y = static_cast<size_t>(r.Y0 + py / Lado);
            for (int px = 0; px < largura; ++px)
                linha[static_cast<size_t>(px)] = IndiceDaCor(grade[static_cast<size_t>(r.X0 + px / Lado)][y]);
            Confere(EGifPutLine(gif_, linha.data(), largura));
        }
    }

    std::string Termina() {
        int erro = 0;
        const int feito = EGifCloseFile(gif_, &erro);
        // Cleared before the check, so the destructor does not close the handle again when this
        // throws.
        gif_ = nullptr;
        if (feito == GIF_ERROR) throw std::runtime_error(GifErrorString(erro));
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    GifFileType* gif_ = nullptr;
};

}  // namespace

std::string GifDoFilme(const std::vector<TQuadroDoFilme>& quadros) {
    if (quadros.empty()) return {};
    TEscritorGif gif;
    gif.Cabecalho();
    const GradeDoCampo* antes = nullptr;
    for (const TQuadroDoFilme& quadro : quadros) {
        gif.Quadro(quadro.Grade, Mudancas(antes, quadro.Grade), quadro.Milissegundos);
        // Points into quadros, which outlives the loop, so no grid is copied.
        antes = &quadro.Grade;
    }
    return gif.Termina();
}

}  // namespace tardomil
