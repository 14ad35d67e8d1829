// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the inspector show what the window shows of the checker and of
// "Comparar" with the learner's expression.
#include <gtest/gtest.h>

#include "../inspecao/partida_registrada.h"
#include "inspecao/cores_inspetor.h"
#include "relatos/escritor_svg.h"
#include "relatos/imagem_inspetor.h"

using namespace tardomil;

namespace {

TVariantePlanejador Com(std::string_view heuristica) {
    TVariantePlanejador variante;
    EXPECT_EQ(DefineHeuristica(variante, heuristica), std::nullopt);
    return variante;
}

// The worked example's first search: Manhattan passes the steps left on its layer 5,
// twice the king's distance also drops too fast there; Chebyshev does neither.
TEST(ImagemDoInspetor, MarcaOsAchadosDaCamada) {
    const std::string naoAdmissivel = TEscritorSvg::Cor(CorDoInspetor::NaoAdmissivel);
    const std::string naoConsistente = TEscritorSvg::Cor(CorDoInspetor::NaoConsistente);
    struct Caso {
        const char* heuristica;
        bool admissivel;
        bool consistente;
    };
    for (const Caso& c :
         {Caso{"manhattan", false, true}, Caso{"2 * max(adx, ady)", false, false}, Caso{"chebyshev", true, true}}) {
        SCOPED_TRACE(c.heuristica);
        TRegistroPartida registro;
        JogaRegistrando(registro, Cenas::ExemploResolvido, "1", 2000, Com(c.heuristica));
        TModeloInspetor modelo(registro);
        modelo.EscolheBusca(0);
        modelo.EscolheTempo(5);
        const std::string svg = SvgDoInspetor(modelo, false);
        EXPECT_EQ(svg.find(naoAdmissivel) == std::string::npos, c.admissivel);
        EXPECT_EQ(svg.find(naoConsistente) == std::string::npos, c.consistente);
    }
}

// The learner's expression makes a fifth field: three a row, so the picture widens.
TEST(ImagemDaComparacao, CincoCamposEmTresColunas) {
    TRegistroPartida registro;
    JogaRegistrando(registro, Cenas::ExemploResolvido, "1", 2000, Com("max(adx, ady) / 2"));
    TModeloInspetor modelo(registro);
    modelo.EscolheBusca(0);
    TComparacaoBusca comparacao = *modelo.Comparacao();
    ASSERT_EQ(comparacao.Buscas.size(), 5u);
    EXPECT_EQ(ColunasDaComparacao(comparacao), 3u);
    const std::string cinco = SvgDaComparacao(comparacao);
    EXPECT_NE(cinco.find("Tempo com H = max(adx, ady) / 2"), std::string::npos);
    comparacao.Buscas.pop_back();
    const std::string quatro = SvgDaComparacao(comparacao);
    auto largura = [](const std::string& svg) { return std::stoi(svg.substr(svg.find("width=\"") + 7)); };
    EXPECT_GT(largura(cinco), largura(quatro));
}

}  // namespace
