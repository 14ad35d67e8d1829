// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <random>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "planner/busca_a.h"
#include "planner/registro_busca.h"
#include "referencia/busca_referencia.h"
#include "referencia/cenarios_busca.h"
#include "retrato_busca.h"

using namespace tardomil;
using namespace tardomil::retrato;
using referencia::TBuscaReferencia;

namespace {

// A pick as the recorder writes it, less the refused moves, which only the planner
// knows: its node, its parent pick, the open list's front before it and its size
// after it, and what became of each successor.
struct EscolhaVista {
    TNohRegistrado Noh;
    int32_t Pai;
    std::vector<TNohRegistrado> Frente;
    int32_t TamanhoAbertos;
    std::vector<TCandidatoRegistrado> Sucessores;

    bool operator==(const EscolhaVista&) const = default;
};

void PrintTo(const EscolhaVista& e, std::ostream* os) {
    *os << '(' << e.Noh.Celula.X << ',' << e.Noh.Celula.Y << ")@" << e.Noh.G << " pai " << e.Pai;
}

std::vector<EscolhaVista> VeRegistro(const TRegistroBusca& registro) {
    std::vector<EscolhaVista> vistas;
    for (const TEscolhaRegistrada& e : registro.Escolhas) {
        EscolhaVista& v = vistas.emplace_back(EscolhaVista{e.Noh, e.Pai, e.FrenteDosAbertos, e.TamanhoAbertos, {}});
        for (const TCandidatoRegistrado& c : e.Candidatos)
            if (c.Destino == DestinoCandidato::Novo || c.Destino == DestinoCandidato::Objetivo ||
                c.Destino == DestinoCandidato::Repetido)
                v.Sucessores.push_back(c);
    }
    return vistas;
}

TNohRegistrado Registrado(const referencia::TNohRef& noh) {
    return {*noh.Estado, static_cast<int64_t>(noh.G), noh.H, noh.F};
}

// The same, read off the literal planner: its picks with the open list's front as
// each pick found it, and the settled successors of each node it took.
class RegistroDaReferencia {
public:
    explicit RegistroDaReferencia(TBuscaReferencia& literal) {
        literal.AoEscolher = [this, &literal](const referencia::TNohRef& noh) {
            if (!vistas_.empty()) vistas_.back().TamanhoAbertos = static_cast<int32_t>(literal.Abertos.size()) + 1;
            EscolhaVista& v =
                vistas_.emplace_back(EscolhaVista{Registrado(noh), -1, std::vector<TNohRegistrado>{1, Registrado(noh)}, 0, {}});
            for (size_t i = 0; i < literal.Abertos.size() && v.Frente.size() < TRegistroBusca::EntradasDaFrente; ++i)
                v.Frente.push_back(Registrado(*literal.Abertos[i]));
        };
    }

    std::vector<EscolhaVista> Vistas(const TBuscaReferencia& literal, const TArquivoDados& dados) {
        if (!vistas_.empty()) vistas_.back().TamanhoAbertos = static_cast<int32_t>(literal.Abertos.size());
        std::unordered_map<const referencia::TNohRef*, int32_t> escolha;
        for (size_t i = 0; i < literal.Fechados.size(); ++i) {
            const referencia::TNohRef* noh = literal.Fechados[i].get();
            escolha[noh] = static_cast<int32_t>(i);
            if (noh->Pai != nullptr) vistas_[i].Pai = escolha.at(noh->Pai);
            for (const referencia::TNohRef* filho : noh->Filhos) {
                const bool objetivo = *filho->Estado == dados.Objetivo;
                vistas_[i].Sucessores.push_back({*filho->Estado, objetivo            ? DestinoCandidato::Objetivo
                                                                 : filho->Pai != noh ? DestinoCandidato::Repetido
                                                                                     : DestinoCandidato::Novo});
            }
        }
        return std::move(vistas_);
    }

private:
    std::vector<EscolhaVista> vistas_;
};

// Runs both planners on two copies of a scenario for a few cycles, each planner kept
// from one search to the next as in a match, and compares all they leave.
// With the recorder on, the record must tell the same search pick for pick.
void ComparaCiclos(const std::function<TArquivoDados()>& cria, int32_t limite, int ciclos, bool gravando = false) {
    TArquivoDados dadosProducao = cria();
    TArquivoDados dadosReferencia = cria();
    Producao producao(gravando);
    TBuscaReferencia literal;
    producao.busca.LimiteBusca = literal.LimiteBusca = limite;
    for (int ciclo = 0; ciclo < ciclos; ++ciclo) {
        SCOPED_TRACE(testing::Message() << "ciclo " << ciclo);
        const Retrato esperado = Retrata(literal, dadosReferencia);
        const Retrato obtido = Retrata(producao, dadosProducao);
        ASSERT_EQ(obtido.escolhas, esperado.escolhas);
        ASSERT_EQ(obtido, esperado);
        ASSERT_EQ(producao.busca.Escolhas(), literal.Escolhas());
        if (gravando) {
            RegistroDaReferencia referencia(literal);
            literal.Busca(dadosReferencia);
            ASSERT_EQ(VeRegistro(producao.registro), referencia.Vistas(literal, dadosReferencia));
        }
        AvancaCiclo(dadosReferencia, literal.NohFinal);
        AvancaCiclo(dadosProducao, producao.NohFinal);
    }
}

// Compares the planners over a few cycles of the scenarios that gera makes from
// consecutive seeds.
void ComparaSementes(uint32_t primeira, uint32_t quantas, TArquivoDados (*gera)(std::mt19937&), int32_t limite,
                     const std::function<bool(uint32_t)>& gravando) {
    for (uint32_t semente = primeira; semente < primeira + quantas; ++semente) {
        SCOPED_TRACE(testing::Message() << "semente " << semente);
        ComparaCiclos(
            [semente, gera] {
                std::mt19937 gerador(semente);
                return gera(gerador);
            },
            limite, 3, gravando(semente));
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Scenarios by blocks of seeds, so that the blocks can run side by side; each block
// with the recorder off and on.
class BuscaEquivalenciaAleatoria : public testing::TestWithParam<std::tuple<uint32_t, bool>> {};

TEST_P(BuscaEquivalenciaAleatoria, MesmasEscolhasERotasQueOPlanejadorLiteral) {
    const auto [bloco, gravando] = GetParam();
    ComparaSementes(bloco * 50 + 1, 50, cenarios::CenarioAleatorio, 200, [gravando = gravando](uint32_t) { return gravando; });
}

INSTANTIATE_TEST_SUITE_P(Sementes, BuscaEquivalenciaAleatoria,
                         testing::Combine(testing::Range(0u, 6u), testing::Bool()));

// Crowded fields, where searches are long and end in every way: the same picks, the
// same lists and the same routes over a few cycles, a little past the default bound;
// every other seed with the recorder on.
class BuscaEquivalenciaLotada : public testing::TestWithParam<uint32_t> {};

TEST_P(BuscaEquivalenciaLotada, MesmasEscolhasERotasQueOPlanejadorLiteral) {
    ComparaSementes(GetParam() * 10 + 1000, 10, cenarios::CenarioLotado, 2500,
                    [](uint32_t semente) { return semente % 2 == 0; });
}

INSTANTIATE_TEST_SUITE_P(Sementes, BuscaEquivalenciaLotada, testing::Range(0u, 3u));

// Ten times the default bound: every pick and the whole of both lists at the end.
TEST(BuscaEquivalencia, MesmasEscolhasQueOPlanejadorLiteralAteVinteMilEscolhas) {
    ComparaCiclos(cenarios::CenarioSemSaida, 20000, 1);
}

TEST(BuscaEquivalencia, MesmasEscolhasQueOPlanejadorLiteralAteOLimitePadrao) {
    TArquivoDados dadosProducao = cenarios::CenarioSemSaida();
    TArquivoDados dadosReferencia = cenarios::CenarioSemSaida();
    Producao producao(false);
    TBuscaReferencia literal;
    const Retrato esperado = Retrata(literal, dadosReferencia);
    const Retrato obtido = Retrata(producao, dadosProducao);
    EXPECT_FALSE(obtido.achou);
    EXPECT_EQ(obtido.escolhas.size(), size_t{TBuscaA::LimiteBuscaPadrao});
    EXPECT_EQ(obtido, esperado);
}

TEST(BuscaEquivalencia, RegistroContaAsEscolhasDoPlanejadorLiteralAteOLimitePadrao) {
    ComparaCiclos(cenarios::CenarioSemSaida, TBuscaA::LimiteBuscaPadrao, 1, true);
}

// Cells and velocities at the ends of the 32-bit range: the robot reaches the ball
// across the wrap of the columns, predictions leave the 32-bit range without wrapping
// back, and the heuristic stays exact
// (the robot's cell is 2^32 - 2 columns from the kick positions, so its H is 10000).
TArquivoDados CenarioNaVoltaDosInteiros() {
    TArquivoDados dados;
    dados.Robo = {INT32_MAX - 1, 5};
    dados.Bola.X = dados.Objetivo.X = INT32_MIN + 1;
    dados.Bola.Y = dados.Objetivo.Y = 5;
    dados.GolX1 = dados.GolX2 = INT32_MIN + 4;
    dados.GolY1 = 2;
    dados.GolY2 = 8;
    dados.GeraAlvos();
    cenarios::PoeAdversario(dados, {INT32_MAX, 4, 1, 1});
    cenarios::PoeAdversario(dados, {INT32_MIN, 7, INT32_MAX, -1});
    cenarios::PoeAdversario(dados, {0, 0, INT32_MIN, INT32_MIN});
    return dados;
}

TEST(BuscaEquivalencia, MesmasEscolhasNosExtremosDosInteiros) {
    TArquivoDados dados = CenarioNaVoltaDosInteiros();
    TBuscaA busca;
    ASSERT_TRUE(busca.Busca(dados));
    EXPECT_EQ(busca.NohFinal->G, 3);
    EXPECT_EQ(busca.Fechados()[0]->H, 10000);
    ComparaCiclos(CenarioNaVoltaDosInteiros, 300, 3);
    ComparaCiclos(CenarioNaVoltaDosInteiros, 300, 3, true);
}

}  // namespace
