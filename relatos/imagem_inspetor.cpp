// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/imagem_inspetor.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/escala_calor.h"
#include "relatos/celula_svg.h"

namespace tardomil {

namespace {

// Draws the inspector's field, and several searches side by side, as SVG. Both pictures lay a
// TGradeSvg over the writer and paint in the same order, backgrounds, field edge, lines, front
// marks, because later elements cover earlier ones. The writer needs the picture's size at the
// start, so SvgDaComparacao first wraps its texts just to count their lines, then writes them with
// the same widths; the sums and the drawing have to change together.
constexpr TColor Cinza = Rgb(90, 90, 90);

// A grid of an inspector's cells, the margin's upper left cell at origem.
struct TGradeSvg {
    TGradeInspetor Grade;
    int Lado;
    TPontoSvg Origem;

    // Takes field coordinates, negative in the margin: with a margin of 2, a side of 10 and the
    // origin at 0, cell (-2, -2) starts at 0, 0 and cell (0, 0) at 20, 20.
    TCelulaSvg Celula(int32_t x, int32_t y) const {
        return {Origem.X + (x + Grade.Margem) * Lado, Origem.Y + (y + Grade.Margem) * Lado, Lado};
    }
    double Largura() const { return Grade.Colunas() * Lado; }
    double Altura() const { return Grade.Linhas() * Lado; }
    // The field's edge inside the margin.
    void MarcaOCampo(TEscritorSvg& svg) const {
        // Without a margin the field's edge is the grid's own edge.
        if (Grade.Margem == 0) return;
        const TCelulaSvg canto = Celula(0, 0);
        svg.Moldura(canto.X, canto.Y, TJanela::Colunas * Lado, TJanela::Linhas * Lado,
                    TTracoSvg(BordaDoCampo.Cor, BordaDoCampo.Largura));
    }
    // A line through the centres of the cells, the final route or the path to the pick.
    void Linha(TEscritorSvg& svg, const std::vector<TEstado>& celulas, bool rota) const {
        std::vector<TPontoSvg> centros;
        for (const TEstado& c : celulas) centros.push_back(Celula(c.X, c.Y).Centro());
        DesenhaLinhaSvg(svg, centros, LinhaPelasCelulas(Lado, rota), true);
    }
    // Visits the margin too, column by column; this order is also the order of the elements in the
    // file.
    template <typename Vista>
    void ParaCadaCelula(Vista vista) const {
        for (int32_t x = -Grade.Margem; x < TJanela::Colunas + Grade.Margem; ++x)
            for (int32_t y = -Grade.Margem; y < TJanela::Linhas + Grade.Margem; ++y) vista(x, y, Celula(x, y));
    }
};

std::string TituloDoInspetor(const TModeloInspetor& modelo, bool calor) {
    const int32_t busca = modelo.BuscaEscolhida();
    // Negative when no search is chosen, so the return comes before it is used as an index.
    if (busca < 0) return std::string(Tr("Inspetor da Busca: a cena carregada"));
    if (calor) return Formata(Tr("Inspetor da Busca: ciclo %1, escolhas por célula"), modelo.Linha(busca).Ciclo);
    return Formata(Tr("Inspetor da Busca: ciclo %1, escolha %2, t = %3"), modelo.Linha(busca).Ciclo,
                   modelo.Reprodutor().Escolha(), modelo.Reprodutor().Tempo());
}

// The words of a text in lines of at most that many characters (a word longer than
// that stands alone on its line).
std::vector<std::string> Quebra(std::string_view texto, size_t caracteres) {
    std::vector<std::string> linhas;
    std::string linha;
    size_t tamanho = 0;
    while (!texto.empty()) {
        const size_t espaco = texto.find(' ');
        // With no space left, find gives npos and substr takes the whole rest. Two spaces in a row
        // give an empty word, which keeps the second space in the line.
        const std::string_view palavra = texto.substr(0, espaco);
        texto = espaco == std::string_view::npos ? std::string_view() : texto.substr(espaco + 1);
        // Characters, not bytes: a UTF-8 continuation byte starts none.
        const auto letras = static_cast<size_t>(
            std::count_if(palavra.begin(), palavra.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        // The 1 is the space between: with a limit of 7, "abc" and "defg" need 8 and are split. A
        // first word that is too long does not leave an empty line before it.
        if (!linha.empty() && tamanho + 1 + letras > caracteres) {
            linhas.push_back(std::move(linha));
            // A moved-from string has no promised content, so it is emptied before the next word.
            linha.clear();
            tamanho = 0;
        }
        if (!linha.empty()) {
            linha += ' ';
            ++tamanho;
        }
        linha += palavra;
        tamanho += letras;
    }
    // The last line has no word after it to push it out. An empty text gives no lines, and
    // Paragrafo then returns y unchanged.
    if (!linha.empty()) linhas.push_back(std::move(linha));
    return linhas;
}

// The comparison's layout, in pixels.
constexpr int Borda = 16;
constexpr int Entre = 24;
constexpr double Letra = 14;
// Height of one line of text, used both by Paragrafo and by the height sums of SvgDaComparacao.
constexpr double Linha = 19;
constexpr int Faixa = 14;

// Lines of text from y on, at most 'caracteres' wide; returns the y below them.
double Paragrafo(TEscritorSvg& svg, double x, double y, std::string_view texto, size_t caracteres, bool negrito,
                 TColor cor = clBlack) {
    for (const std::string& linha : Quebra(texto, caracteres)) {
        // y moves first, and the baseline sits 5 pixels above the line's lower edge: from y = 16
        // the first baseline is at 30 and the next line starts from 35.
        y += Linha;
        svg.Texto({x, y - 5}, linha, Letra, cor, "start", false, negrito);
    }
    return y;
}

// An estimate, not a measure: a character counts as 0.6 of the font size, 8.4 pixels, so 600
// pixels hold 71.
size_t CaracteresEm(double largura) { return static_cast<size_t>(largura / (Letra * 0.6)); }

// The heat scale the fields share: pale to dark, with the counts the model names.
double Escala(TEscritorSvg& svg, double x, double y, double largura, const TComparacaoBusca& comparacao) {
    y = Paragrafo(svg, x, y, comparacao.TituloDaEscala, CaracteresEm(largura), false);
    constexpr int passos = 64;
    const double passo = largura / passos;
    // The strips run from 0 to 1 inclusive, i / 63. Each is half a pixel too wide, so that no gap
    // shows between neighbours; the frame drawn next covers the half pixel left over at the right
    // end.
    for (int i = 0; i < passos; ++i)
        svg.Retangulo(x + i * passo, y + 2, passo + 0.5, Faixa, CorDaParteDoCalor(i / double(passos - 1)));
    svg.Moldura(x, y + 2, largura, Faixa, TTracoSvg(Cinza, 1));
    const double embaixo = y + 2 + Faixa;
    for (const int32_t marca : MarcasDaEscala(comparacao.CalorMaximo)) {
        const double onde = x + ParteDoCalor(marca, comparacao.CalorMaximo) * largura;
        svg.Linha({{onde, embaixo}, {onde, embaixo + 4}}, TTracoSvg(clBlack, 1));
        // A number less than 20 pixels from an end is anchored on the inner side, so that it does
        // not stick out past the scale.
        const std::string_view ancora = onde - x < 20 ? "start" : x + largura - onde < 20 ? "end" : "middle";
        svg.Texto({onde, embaixo + 4 + Letra}, std::to_string(marca), Letra, clBlack, ancora, false, false);
    }
    return embaixo + 4 + Linha + 4;
}

// Em is dereferenced for each cell of the grid, so the search's Vistas has to cover all of it,
// margin included.
void CampoComparado(TEscritorSvg& svg, const TGradeSvg& grade, const TBuscaComparada& busca, int32_t calorMaximo) {
    grade.ParaCadaCelula([&](int32_t x, int32_t y, const TCelulaSvg& celula) {
        DesenhaFormasSvg(svg, celula,
                         FundoDaCelula(*busca.Vistas.Em(x, y), celula.Lado, !TJanela::DentroDoCampo(x, y), true,
                                       calorMaximo));
    });
    grade.MarcaOCampo(svg);
    grade.Linha(svg, busca.Busca.Rota, true);
    grade.ParaCadaCelula([&](int32_t x, int32_t y, const TCelulaSvg& celula) {
        DesenhaFormasSvg(svg, celula, FrenteDaCelula(*busca.Vistas.Em(x, y), celula.Lado, true));
    });
    // Drawn last, so that no mark or line hides the ring.
    if (busca.Encontro) {
        const TEstado& onde = busca.Encontro->Colisao.Celula;
        DesenhaFormaSvg(svg, grade.Celula(onde.X, onde.Y), AnelDoEncontro(grade.Lado));
    }
}

}  // namespace

std::string SvgDoInspetor(const TModeloInspetor& modelo, bool calor) {
    const TGradeSvg grade{TGradeInspetor{modelo.Margem()}, PixelsPorCelulaDoInspetor, {0, 0}};
    // One pixel more than the cells take: the line that closes the last column or row is centred
    // half a pixel past them.
    TEscritorSvg svg(static_cast<int32_t>(grade.Largura()) + 1, static_cast<int32_t>(grade.Altura()) + 1,
                     TituloDoInspetor(modelo, calor));
    grade.ParaCadaCelula([&](int32_t x, int32_t y, const TCelulaSvg& celula) {
        DesenhaFormasSvg(
            svg, celula,
            FundoDaCelula(modelo.Vista(x, y), celula.Lado, !TJanela::DentroDoCampo(x, y), calor, modelo.CalorMaximo()));
    });
    // The lines between cells, on the pixels they start at.
    for (int32_t i = 0; i <= grade.Grade.Colunas(); ++i)
        DesenhaLinhaSvg(svg, {{i * grade.Lado + 0.5, 0}, {i * grade.Lado + 0.5, grade.Altura()}}, LinhasEntreCelulas);
    for (int32_t i = 0; i <= grade.Grade.Linhas(); ++i)
        DesenhaLinhaSvg(svg, {{0, i * grade.Lado + 0.5}, {grade.Largura(), i * grade.Lado + 0.5}}, LinhasEntreCelulas);
    grade.MarcaOCampo(svg);
    // The path goes first, so that the final route lies on top where the two share cells.
    grade.Linha(svg, modelo.Caminho(), false);
    grade.Linha(svg, modelo.Rota(), true);
    // A second pass over the cells, after the lines, or the route would cross out the marks in
    // front.
    grade.ParaCadaCelula([&](int32_t x, int32_t y, const TCelulaSvg& celula) {
        DesenhaFormasSvg(svg, celula, FrenteDaCelula(modelo.Vista(x, y), celula.Lado, calor));
    });
    return svg.Termina();
}

std::string SvgDaComparacao(const TComparacaoBusca& comparacao) {
    // One grid for all the fields, taken from the first search; front() on an empty list is
    // undefined, hence the default grid.
    const TGradeInspetor gradeComum =
        comparacao.Buscas.empty() ? TGradeInspetor{} : comparacao.Buscas.front().Vistas.Grade;
    const int lado = PixelsPorCelulaDaComparacao;
    const double largura = gradeComum.Colunas() * lado;
    const double alturaDoCampo = gradeComum.Linhas() * lado;
    const size_t caracteres = CaracteresEm(largura);
    // Has to be at least 1: it divides below, and colunas - 1 is unsigned and would wrap around at
    // 0.
    const size_t colunas = ColunasDaComparacao(comparacao);
    const double larguraTotal =
        Borda * 2 + static_cast<double>(colunas) * largura + static_cast<double>(colunas - 1) * Entre;
    // Each planner's box: its name, two lines on what it does, its field, and room for
    // its sentence, the same for all so that the fields line up.
    size_t linhasDaFrase = 1;
    for (const TBuscaComparada& busca : comparacao.Buscas)
        linhasDaFrase = std::max(linhasDaFrase, Quebra(busca.Frase, caracteres).size());
    // Adds up what the loop at the end draws: three lines of text, the gap of 6, the field, the
    // gap of 4 and the longest sentence.
    const double alturaDaCaixa = 3 * Linha + 6 + alturaDoCampo + 4 + static_cast<double>(linhasDaFrase) * Linha;

    // Wrapped to the same width that Paragrafo and Escala get below, so that the count matches the
    // lines drawn.
    const size_t linhasDoTopo = Quebra(comparacao.FraseManhattan, CaracteresEm(larguraTotal - 2 * Borda)).size() +
                                Quebra(comparacao.TituloDaEscala, CaracteresEm(larguraTotal - 2 * Borda)).size();
    // After the text come the distances Escala uses, 2, the bar, 4, a line and 4, then half a gap:
    // three lines of text give 16 + 57 + 2 + 14 + 4 + 19 + 4 + 12 = 128.
    const double alturaDoTopo = Borda + static_cast<double>(linhasDoTopo) * Linha + 2 + Faixa + 4 + Linha + 4 + Entre / 2.0;
    // Rounded up: 5 searches in 2 columns take (5 + 1) / 2 = 3 rows.
    const size_t fileiras = (comparacao.Buscas.size() + colunas - 1) / colunas;
    // Each row brings a gap below it; the last one's is taken back and the border put in its
    // place.
    const double alturaTotal = alturaDoTopo + static_cast<double>(fileiras) * (alturaDaCaixa + Entre) - Entre + Borda;

    TEscritorSvg svg(static_cast<int32_t>(larguraTotal), static_cast<int32_t>(alturaTotal), Tr("Comparar planejadores"));
    // SVG has no background of its own, and the text is dark.
    svg.Retangulo(0, 0, larguraTotal, alturaTotal, clWhite);
    double y = Paragrafo(svg, Borda, Borda, comparacao.FraseManhattan, CaracteresEm(larguraTotal - 2 * Borda), true);
    // The y it returns is not needed, as the boxes start from alturaDoTopo.
    Escala(svg, Borda, y, larguraTotal - 2 * Borda, comparacao);
    for (size_t i = 0; i < comparacao.Buscas.size(); ++i) {
        const TBuscaComparada& busca = comparacao.Buscas[i];
        // Filled row by row: with 2 columns, i = 3 falls in column 1, row 1.
        const double x = Borda + static_cast<double>(i % colunas) * (largura + Entre);
        double topo = alturaDoTopo + static_cast<double>(i / colunas) * (alturaDaCaixa + Entre);
        topo = Paragrafo(svg, x, topo, busca.Nome, caracteres, true);
        const double abaixo = Paragrafo(svg, x, topo, busca.Descricao, caracteres, false, Cinza);
        // Keeps room for two lines even when the description takes one, so that the fields of a
        // row start at the same height.
        topo = std::max(abaixo, topo + 2 * Linha) + 6;
        // All the fields share one maximum, so the same colour stands for the same count in each
        // and one scale serves them all.
        CampoComparado(svg, {gradeComum, lado, {x, topo}}, busca, comparacao.CalorMaximo);
        Paragrafo(svg, x, topo + alturaDoCampo + 4, busca.Frase, caracteres, false);
    }
    return svg.Termina();
}

}  // namespace tardomil
