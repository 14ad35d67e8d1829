#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "planner/busca_a.h"
#include "referencia/busca_referencia.h"
#include "referencia/cenarios_busca.h"

using namespace tardomil;
using referencia::TBuscaReferencia;

namespace {

// A state as text: its cell and G. A search never holds two nodes of one state, so a
// state together with its parent's names one node in either planner.
template <typename No>
std::string Estado(const No* noh) {
    if (noh == nullptr) return "nil";
    std::ostringstream texto;
    texto << '(' << noh->Estado->X << ',' << noh->Estado->Y << ")@" << noh->G;
    return texto.str();
}

template <typename No>
std::string NohCompleto(const No& noh) {
    std::ostringstream texto;
    texto << Estado(&noh) << " F=" << noh.F << " pai=" << Estado(noh.Pai);
    return texto.str();
}

// All that a search leaves behind, in terms both planners share.
struct Retrato {
    bool achou = false;
    std::vector<std::string> escolhas;  // each node as it was picked
    std::vector<std::string> fechados;  // each taken node with its settled successors
    std::vector<std::string> abertos;   // in the open list's order
    std::vector<std::string> rota;

    bool operator==(const Retrato&) const = default;
};

void PrintTo(const Retrato& r, std::ostream* os) {
    *os << (r.achou ? "achou" : "não achou") << " em " << r.escolhas.size() << " escolhas";
}

template <typename Busca>
Retrato Retrata(Busca& busca, TArquivoDados& dados) {
    Retrato r;
    busca.AoEscolher = [&r](const auto& noh) { r.escolhas.push_back(NohCompleto(noh)); };
    r.achou = busca.Busca(dados);
    for (const auto& noh : busca.Fechados) {
        std::ostringstream linha;
        linha << NohCompleto(*noh) << " ->";
        for (const auto* filho : noh->Filhos) linha << ' ' << NohCompleto(*filho);
        r.fechados.push_back(linha.str());
    }
    for (const auto& noh : busca.Abertos) r.abertos.push_back(NohCompleto(*noh));
    for (const auto* noh = busca.NohFinal; noh != nullptr; noh = noh->Pai) r.rota.push_back(Estado(noh));
    return r;
}

// The production planner exposes its lists through accessors; this adapter gives it
// the reference's shape for Retrata.
struct Producao {
    TBuscaA busca;
    std::span<TNOH* const> Fechados;
    std::span<TNOH* const> Abertos;
    TNOH* NohFinal = nullptr;
    std::function<void(const TNOH&)> AoEscolher;

    bool Busca(TArquivoDados& dados) {
        busca.AoEscolher = AoEscolher;
        const bool achou = busca.Busca(dados);
        Fechados = busca.Fechados();
        Abertos = busca.Abertos();
        NohFinal = busca.NohFinal;
        return achou;
    }
};

// One cycle of a match as far as the planner sees it: the robot takes the first step
// of its route, the opponents step at their velocity, the kick positions are added again.
template <typename No>
void AvancaCiclo(TArquivoDados& dados, const No* final) {
    if (final != nullptr && final->Pai != nullptr) {
        while (final->Pai->Pai != nullptr) final = final->Pai;
        dados.Robo = *final->Estado;
    }
    for (int32_t i = 0; i < dados.Adversarios.Count(); ++i) {
        TAdversario& a = dados.Adversarios.Items(i);
        a.X = Soma32(a.X, a.Dx);
        a.Y = Soma32(a.Y, a.Dy);
    }
    dados.GeraAlvos();
}

// Runs both planners on copies of the scenario for a few cycles, each planner kept
// from one search to the next as in a match, and compares all they leave.
void ComparaCiclos(uint32_t semente, int32_t limite, int ciclos) {
    std::mt19937 geradorA(semente);
    std::mt19937 geradorB(semente);
    TArquivoDados dadosProducao = cenarios::CenarioAleatorio(geradorA);
    TArquivoDados dadosReferencia = cenarios::CenarioAleatorio(geradorB);
    Producao producao;
    TBuscaReferencia literal;
    producao.busca.LimiteBusca = literal.LimiteBusca = limite;
    for (int ciclo = 0; ciclo < ciclos; ++ciclo) {
        const Retrato esperado = Retrata(literal, dadosReferencia);
        const Retrato obtido = Retrata(producao, dadosProducao);
        ASSERT_EQ(obtido.escolhas, esperado.escolhas) << "semente " << semente << ", ciclo " << ciclo;
        ASSERT_EQ(obtido, esperado) << "semente " << semente << ", ciclo " << ciclo;
        ASSERT_EQ(producao.busca.Escolhas(), literal.Escolhas());
        AvancaCiclo(dadosReferencia, literal.NohFinal);
        AvancaCiclo(dadosProducao, producao.NohFinal);
    }
}

TEST(BuscaEquivalencia, MesmasEscolhasERotasQueOPlanejadorLiteralEmCenariosAleatorios) {
    for (uint32_t semente = 1; semente <= 300; ++semente) {
        ComparaCiclos(semente, 300, 3);
        if (HasFatalFailure()) return;
    }
}

TEST(BuscaEquivalencia, MesmasEscolhasQueOPlanejadorLiteralAteOLimitePadrao) {
    TArquivoDados dadosProducao = cenarios::CenarioSemSaida();
    TArquivoDados dadosReferencia = cenarios::CenarioSemSaida();
    Producao producao;
    TBuscaReferencia literal;
    const Retrato esperado = Retrata(literal, dadosReferencia);
    const Retrato obtido = Retrata(producao, dadosProducao);
    EXPECT_FALSE(obtido.achou);
    EXPECT_EQ(obtido.escolhas.size(), size_t{TBuscaA::LimiteBuscaPadrao});
    EXPECT_EQ(obtido, esperado);
}

}  // namespace
