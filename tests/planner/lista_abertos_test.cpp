// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/lista_abertos.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "referencia/busca_referencia.h"

using namespace tardomil;

namespace {

// Nodes that carry only an F, and the order of the same nodes sorted by the literal
// quicksort beside the order the open list leaves.
class ListaAbertosTest : public testing::Test {
protected:
    std::deque<TNOH> nos;  // stable addresses
    TListaAbertos lista;
    std::vector<TNOH*> literal;

    void Adiciona(double F) {
        TNOH& noh = nos.emplace_back();
        noh.F = F;
        lista.Adiciona(&noh);
        literal.push_back(&noh);
    }

    void OrdenaAmbas() {
        lista.Ordena();
        if (!literal.empty()) referencia::Quicksort(literal, 0, static_cast<int32_t>(literal.size()) - 1);
    }

    // A new list, with no nodes yet.
    void Recomeca() {
        nos.clear();
        literal.clear();
        lista.Esvazia();
    }

    std::vector<TNOH*> Ordem() const { return {lista.Nos().begin(), lista.Nos().end()}; }

    std::vector<TNOH*> Nos(std::initializer_list<size_t> indices) {
        std::vector<TNOH*> escolhidos;
        for (size_t i : indices) escolhidos.push_back(&nos[i]);
        return escolhidos;
    }
};

TEST_F(ListaAbertosTest, DeixaOsIguaisNaOrdemDoQuicksort) {
    for (double F : {5, 5, 4}) Adiciona(F);
    lista.Ordena();
    EXPECT_EQ(Ordem(), Nos({2, 1, 0}));
}

TEST_F(ListaAbertosTest, PermutaUmaListaDeIguaisConformeSeuTamanho) {
    const std::vector<std::vector<size_t>> esperado = {{0}, {1, 0}, {2, 1, 0}, {2, 3, 0, 1}};
    for (size_t tamanho = 1; tamanho <= esperado.size(); ++tamanho) {
        SCOPED_TRACE(tamanho);
        Recomeca();
        for (size_t i = 0; i < tamanho; ++i) Adiciona(7);
        lista.Ordena();
        std::vector<TNOH*> ordem;
        for (size_t i : esperado[tamanho - 1]) ordem.push_back(&nos[i]);
        EXPECT_EQ(Ordem(), ordem);
    }
}

TEST_F(ListaAbertosTest, IgualAoQuicksortLiteralEmListasDeIguaisDeTodoTamanho) {
    for (int tamanho = 1; tamanho <= 600; ++tamanho) {
        Recomeca();
        for (int i = 0; i < tamanho; ++i) Adiciona(3);
        OrdenaAmbas();
        ASSERT_EQ(Ordem(), literal) << tamanho << " nós";
    }
}

// Already in order with two values of F: what the sort meets at every boundary
// between two runs of equal F.
TEST_F(ListaAbertosTest, IgualAoQuicksortLiteralEmDuasSequenciasOrdenadas) {
    for (int menores = 0; menores <= 40; ++menores) {
        for (int maiores = 0; maiores <= 40; ++maiores) {
            Recomeca();
            for (int i = 0; i < menores; ++i) Adiciona(4);
            for (int i = 0; i < maiores; ++i) Adiciona(5);
            OrdenaAmbas();
            ASSERT_EQ(Ordem(), literal) << menores << " menores, " << maiores << " maiores";
        }
    }
}

// Long lists of one or two F through picks and additions at every length and parity:
// the order after each sort, and the list as it stands between sorts. Past 510 nodes
// a run's halves are longer than the patterns kept for them.
TEST_F(ListaAbertosTest, IgualAoQuicksortLiteralAoTirarEAcrescentarEmSequenciasLongas) {
    std::vector<int> tamanhos;
    for (int tamanho = 65; tamanho <= 330; ++tamanho) tamanhos.push_back(tamanho);
    for (int tamanho = 505; tamanho <= 520; ++tamanho) tamanhos.push_back(tamanho);
    for (int menores : {0, 70}) {
        for (int tamanho : tamanhos) {
            Recomeca();
            for (int i = 0; i < menores; ++i) Adiciona(4);
            for (int i = 0; i < tamanho; ++i) Adiciona(9);
            auto confere = [&](const char* passo) {
                ASSERT_EQ(Ordem(), literal) << passo << ", " << menores << " menores, " << tamanho << " nós";
            };
            auto tira = [&] {
                EXPECT_EQ(lista.RetiraPrimeiro(), literal.front());
                literal.erase(literal.begin());
            };
            OrdenaAmbas();
            confere("primeira ordenação");
            for (int vez = 0; vez < 3; ++vez) {
                tira();
                OrdenaAmbas();
                confere("depois de tirar");
            }
            for (int vez = 0; vez < 3; ++vez) {
                Adiciona(9);
                confere("antes de ordenar");
                OrdenaAmbas();
                confere("depois de acrescentar");
            }
            for (int vez = 0; vez < 3; ++vez) {
                tira();
                Adiciona(9);
                OrdenaAmbas();
                OrdenaAmbas();
                confere("depois de tirar, acrescentar e ordenar duas vezes");
            }
        }
    }
}

struct CasoAleatorio {
    int chaves;   // how many distinct values of F
    double base;  // the smallest F
};

class ListaAbertosAleatoriaTest : public ListaAbertosTest, public testing::WithParamInterface<CasoAleatorio> {};

TEST_P(ListaAbertosAleatoriaTest, IgualAoQuicksortLiteralEmListasQuaisquer) {
    std::mt19937 gerador(12345);
    for (int rodada = 0; rodada < 150; ++rodada) {
        Recomeca();
        const int tamanho = std::uniform_int_distribution<int>(1, 400)(gerador);
        std::uniform_int_distribution<int> chave(0, GetParam().chaves - 1);
        for (int i = 0; i < tamanho; ++i) Adiciona(GetParam().base + chave(gerador));
        OrdenaAmbas();
        ASSERT_EQ(Ordem(), literal) << "rodada " << rodada;
    }
}

// As in a search: sort, take the head, append a few successors whose F lies near
// the head's (one less up to two more), and again.
TEST_P(ListaAbertosAleatoriaTest, IgualAoQuicksortLiteralAoLongoDeUmaBusca) {
    std::mt19937 gerador(54321);
    std::uniform_int_distribution<int> quantos(0, 9);
    std::uniform_int_distribution<int> desvio(-1, GetParam().chaves);
    Adiciona(GetParam().base);
    for (int escolha = 0; escolha < 600 && !literal.empty(); ++escolha) {
        OrdenaAmbas();
        ASSERT_EQ(Ordem(), literal) << "escolha " << escolha;
        const double F = lista.RetiraPrimeiro()->F;
        literal.erase(literal.begin());
        for (int n = quantos(gerador); n > 0; --n) Adiciona(F + desvio(gerador));
    }
}

INSTANTIATE_TEST_SUITE_P(Chaves, ListaAbertosAleatoriaTest,
                         testing::Values(CasoAleatorio{1, 0}, CasoAleatorio{2, 7}, CasoAleatorio{4, 15},
                                         CasoAleatorio{12, 300}, CasoAleatorio{200, 1e6}));

}  // namespace
