// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/abertos_antes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "exemplos.h"
#include "exercicios/partida_exercicio.h"
#include "planner/noh.h"

namespace tardomil {
namespace {

// Checks that an open list rebuilt from a search's recorded picks agrees with what the planner
// recorded while searching. Each variant plays the example matches, and for a sample of picks in
// each search the rebuilt list is compared with the recorded size, the node picked and the
// recorded front. Variants with the Livro tie-break are held to more: the very node chosen and the
// exact order of the front. F and H are compared in thousandths.
std::vector<TVariantePlanejador> VariantesTestadas() {
    std::vector<TVariantePlanejador> variantes(kVariantesComparadas.begin(), kVariantesComparadas.end());
    for (const TVariantePlanejador& v : kVariantesComparadas) {
        TVariantePlanejador livro = v;
        livro.Desempate = TipoDesempate::Livro;
        variantes.push_back(livro);
    }
    // Dividing by 3 gives estimates that are not whole, so the conversion to thousandths is
    // exercised too. DefineHeuristica returns something false when it accepts the expression.
    TVariantePlanejador fracionaria;
    EXPECT_FALSE(DefineHeuristica(fracionaria, "max(adx, ady) / 3"));
    variantes.push_back(fracionaria);
    fracionaria.Desempate = TipoDesempate::Livro;
    variantes.push_back(fracionaria);
    return variantes;
}

// The picks checked: the first ones, the last, and a sample between.
std::vector<int32_t> EscolhasConferidas(int32_t quantas) {
    // Starts at 1 because the test also reads pick k - 1. For 600 picks this gives 1 to 25, 251,
    // 502 and 599; for none or one it is empty.
    std::vector<int32_t> escolhas;
    for (int32_t k = 1; k < quantas; ++k)
        if (k <= 25 || k == quantas - 1 || k % 251 == 0) escolhas.push_back(k);
    return escolhas;
}

// The record keeps the open list's first entries in the order the planner sorted
// them; the list rebuilt from the picks holds them, at the same values, with the
// same size, and the textbook's order puts them first in that same order.
TEST(AbertosAntesDaEscolha, ConfereComAFrenteGravadaEmTodaPartidaDosExemplos) {
    int64_t conferidas = 0;
    for (const TVariantePlanejador& variante : VariantesTestadas()) {
        for (const TExemplo& exemplo : kExemplos) {
            const TOrigemDaPartida origem = OrigemDoExemplo(exemplo, variante);
            const TPartidaDoExercicio partida(origem.Cena, origem.Opcoes, origem.Semente);
            for (int32_t b = 0; b < partida.NumBuscas(); ++b) {
                const TRegistroBusca& busca = partida.Busca(b).Busca;
                const TMedidaHeuristica medida = partida.MedidaDaBusca(b);
                for (const int32_t k : EscolhasConferidas(static_cast<int32_t>(busca.Escolhas.size()))) {
                    SCOPED_TRACE(exemplo.Arquivo + " " + NomeDaVariante(variante) + " busca " + std::to_string(b) +
                                 " escolha " + std::to_string(k));
                    std::vector<TNohAberto> abertos = AbertosAntesDaEscolha(busca, k, medida);
                    // The size stored with pick k - 1 is that of the list pick k chooses from.
                    const auto& anterior = busca.Escolhas[static_cast<size_t>(k - 1)];
                    const auto& frente = busca.Escolhas[static_cast<size_t>(k)].FrenteDosAbertos;
                    ASSERT_EQ(static_cast<int32_t>(abertos.size()), anterior.TamanhoAbertos);
                    const TNohRegistrado& escolhido = busca.Escolhas[static_cast<size_t>(k)].Noh;
                    const auto pega = std::find_if(abertos.begin(), abertos.end(), [&](const TNohAberto& n) {
                        return n.Celula == escolhido.Celula && n.G == escolhido.G;
                    });
                    ASSERT_NE(pega, abertos.end());
                    EXPECT_EQ(pega->FMilesimos, MenorF(abertos));
                    if (variante.Desempate == TipoDesempate::Livro) {
                        // Compares addresses, so another node with equal values fails. It must run
                        // before the sort below, which moves the entries and leaves pega on a
                        // different one.
                        EXPECT_EQ(&EscolhaDoLivro(abertos), &*pega);
                    }
                    // The list is put in the textbook's order only for Livro; for other tie-breaks
                    // the front's nodes are looked up by cell and G, and their places are not
                    // compared.
                    if (variante.Desempate == TipoDesempate::Livro)
                        std::sort(abertos.begin(), abertos.end(), [](const TNohAberto& x, const TNohAberto& y) {
                            return std::tie(x.FMilesimos, x.HMilesimos, x.Chegada) <
                                   std::tie(y.FMilesimos, y.HMilesimos, y.Chegada);
                        });
                    for (size_t i = 0; i < frente.size(); ++i) {
                        const auto achado = std::find_if(abertos.begin(), abertos.end(), [&](const TNohAberto& n) {
                            return n.Celula == frente[i].Celula && n.G == frente[i].G;
                        });
                        ASSERT_NE(achado, abertos.end()) << i;
                        EXPECT_EQ(achado->FMilesimos, TNOH::EmMilesimos(frente[i].F)) << i;
                        EXPECT_EQ(achado->HMilesimos, TNOH::EmMilesimos(frente[i].H)) << i;
                        if (variante.Desempate == TipoDesempate::Livro) {
                            EXPECT_EQ(achado - abertos.begin(), static_cast<std::ptrdiff_t>(i));
                        }
                    }
                    ++conferidas;
                }
            }
        }
    }
    // Without this the test would pass even if no pick had been compared.
    EXPECT_GT(conferidas, 0);
}

}  // namespace
}  // namespace tardomil
