// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's speed: typical searches, a search that gives up at the bound, and
// the literal planner on the same inputs, with the ratio measured side by side.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <malloc.h>
#include <string>
#include <utility>
#include <vector>

#include "planner/busca_a.h"
#include "planner/registro_busca.h"
#include "planner/verificacao_heuristica.h"
#include "referencia/busca_referencia.h"
#include "referencia/cenarios_busca.h"

using namespace tardomil;

namespace {

struct CenarioNomeado {
    std::string nome;
    std::function<TArquivoDados()> cria;
};

const std::vector<CenarioNomeado>& Cenarios() {
    static const std::vector<CenarioNomeado> cenarios = {
        {"livre", [] { return cenarios::Cenario(2, 7, 10, 7); }},
        {"contornar_a_bola", [] { return cenarios::Cenario(15, 7, 10, 7); }},
        {"dois_adversarios",
         [] {
             return cenarios::Cenario(3, 7, 10, 7, {{15, 3, 0, 1}, {15, 11, 0, -1}});
         }},
        {"travessia",
         [] {
             return cenarios::Cenario(1, 1, 18, 7,
                                      {{8, 0, 0, 1}, {12, 14, 0, -1}, {6, 7, 0, 0}, {14, 5, 1, 1}, {16, 9, -1, 0}});
         }},
        {"barreira",
         [] {
             return cenarios::Cenario(2, 7, 18, 7,
                                      {{10, 4, 0, 0},
                                       {10, 5, 0, 0},
                                       {10, 6, 0, 0},
                                       {10, 7, 0, 0},
                                       {10, 8, 0, 0},
                                       {10, 9, 0, 0},
                                       {10, 10, 0, 0},
                                       {17, 6, 0, 0}});
         }},
        {"sem_saida", cenarios::CenarioSemSaida},
    };
    return cenarios;
}

void Contadores(benchmark::State& state, int32_t escolhas) {
    state.counters["escolhas"] = escolhas;
    state.counters["s_por_busca"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Producao(benchmark::State& state, const CenarioNomeado& cenario) {
    TArquivoDados dados = cenario.cria();
    TBuscaA busca;
    for (auto _ : state) benchmark::DoNotOptimize(busca.Busca(dados));
    Contadores(state, busca.Escolhas());
}

// A planner made for each search, as if every search were the first of a match.
void ProducaoPlanejadorNovo(benchmark::State& state, const CenarioNomeado& cenario) {
    TArquivoDados dados = cenario.cria();
    int32_t escolhas = 0;
    for (auto _ : state) {
        TBuscaA busca;
        benchmark::DoNotOptimize(busca.Busca(dados));
        escolhas = busca.Escolhas();
    }
    Contadores(state, escolhas);
}

void Referencia(benchmark::State& state, const CenarioNomeado& cenario) {
    TArquivoDados dados = cenario.cria();
    referencia::TBuscaReferencia busca;
    for (auto _ : state) benchmark::DoNotOptimize(busca.Busca(dados));
    Contadores(state, busca.Escolhas());
}

// Bytes the process has taken from the heap and not given back.
double MegabytesEmUso() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A search ten times past the default bound, and the memory a fresh planner holds
// once it is done: its nodes and lists, which stay until the next search.
void ProducaoAteVinteMil(benchmark::State& state, const CenarioNomeado& cenario) {
    TArquivoDados dados = cenario.cria();
    TBuscaA busca;
    busca.LimiteBusca = 20000;
    for (auto _ : state) benchmark::DoNotOptimize(busca.Busca(dados));
    Contadores(state, busca.Escolhas());
    const double antes = MegabytesEmUso();
    {
        TBuscaA nova;
        nova.LimiteBusca = 20000;
        nova.Busca(dados);
        state.counters["MB_retidos"] = MegabytesEmUso() - antes;
    }
}

// The search with its recorder on, every pick written down.
void ProducaoRegistrada(benchmark::State& state, const CenarioNomeado& cenario) {
    TArquivoDados dados = cenario.cria();
    TBuscaA busca;
    TRegistroBusca registro;
    busca.Registro = &registro;
    for (auto _ : state) benchmark::DoNotOptimize(busca.Busca(dados));
    Contadores(state, busca.Escolhas());
}

// Two searches in turn, each timed on its own, so that both meet the same machine.
template <typename Primeira, typename Segunda>
std::pair<double, double> TemposAlternados(benchmark::State& state, Primeira primeira, Segunda segunda) {
    using Relogio = std::chrono::steady_clock;
    Relogio::duration tempoPrimeira{};
    Relogio::duration tempoSegunda{};
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        benchmark::DoNotOptimize(primeira());
        const auto meio = Relogio::now();
        benchmark::DoNotOptimize(segunda());
        tempoPrimeira += meio - inicio;
        tempoSegunda += Relogio::now() - meio;
    }
    const auto ms = [&state](Relogio::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    return {ms(tempoPrimeira), ms(tempoSegunda)};
}

// The same search with the recorder off and on in turn; razao is how many times
// longer the recorded one took.
void CustoDoRegistro(benchmark::State& state, const CenarioNomeado& cenario) {
    TArquivoDados dados = cenario.cria();
    TBuscaA simples;
    TBuscaA registrada;
    TRegistroBusca registro;
    registrada.Registro = &registro;
    const auto [msSimples, msRegistrada] = TemposAlternados(
        state, [&] { return simples.Busca(dados); }, [&] { return registrada.Busca(dados); });
    state.counters["razao"] = msRegistrada / msSimples;
    state.counters["escolhas"] = simples.Escolhas();
}

// Two searches in turn, timed as TemposAlternados does, under the names given;
// razao is how many times longer the second took.
template <typename Primeira, typename Segunda>
void LadoALado(benchmark::State& state, const char* nomePrimeira, Primeira primeira, const char* nomeSegunda,
               Segunda segunda) {
    const auto [msPrimeira, msSegunda] = TemposAlternados(state, primeira, segunda);
    state.counters[nomePrimeira] = msPrimeira;
    state.counters[nomeSegunda] = msSegunda;
    state.counters["razao"] = msSegunda / msPrimeira;
}

// Both planners in turn on the same scenario; razao is how many times longer the
// literal planner took.
void Razao(benchmark::State& state, const CenarioNomeado& cenario) {
    TArquivoDados dados = cenario.cria();
    TBuscaA rapida;
    referencia::TBuscaReferencia literal;
    LadoALado(
        state, "ms_producao", [&] { return rapida.Busca(dados); }, "ms_literal", [&] { return literal.Busca(dados); });
    state.counters["escolhas"] = rapida.Escolhas();
}

// A heuristic written as an expression and the same one built in, in turn on the
// same scenario: razao is how many times longer the expression took.
void CustoDaExpressao(benchmark::State& state, const CenarioNomeado& cenario, TipoHeuristica nomeada,
                      const char* expressao) {
    TArquivoDados dados = cenario.cria();
    TBuscaA embutida;
    embutida.Variante.Heuristica = nomeada;
    TBuscaA escrita;
    DefineHeuristica(escrita.Variante, expressao);
    LadoALado(
        state, "ms_embutida", [&] { return embutida.Busca(dados); }, "ms_expressao",
        [&] { return escrita.Busca(dados); });
    state.counters["escolhas"] = escrita.Escolhas();
}

// The checker of heuristics on one recorded search of the program's planner: h* of
// every state the search held, and every move.
void Verificacao(benchmark::State& state, const CenarioNomeado& cenario) {
    TArquivoDados dados = cenario.cria();
    TBuscaA busca;
    TRegistroBusca registro;
    busca.Registro = &registro;
    busca.Busca(dados);
    size_t estados = 0;
    for (auto _ : state) {
        const TVerificacaoHeuristica v = VerificaHeuristica(dados, busca.Variante, registro);
        estados = v.Estados.size();
        benchmark::DoNotOptimize(v.NaoAdmissiveis.data());
    }
    state.counters["estados"] = static_cast<double>(estados);
}

const bool registrados = [] {
    for (const CenarioNomeado& c : Cenarios()) {
        benchmark::RegisterBenchmark(("Busca/" + c.nome).c_str(), Producao, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Literal/" + c.nome).c_str(), Referencia, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Razao/" + c.nome).c_str(), Razao, c)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Verificacao/" + c.nome).c_str(), Verificacao, c)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BuscaPlanejadorNovo/sem_saida", ProducaoPlanejadorNovo, Cenarios().back())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Busca20000/sem_saida", ProducaoAteVinteMil, Cenarios().back())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BuscaRegistrada/sem_saida", ProducaoRegistrada, Cenarios().back())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CustoDoRegistro/sem_saida", CustoDoRegistro, Cenarios().back())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CustoDaExpressao/sem_saida/chebyshev", CustoDaExpressao, Cenarios().back(),
                                 TipoHeuristica::Chebyshev, "max(adx, ady)")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CustoDaExpressao/sem_saida/manhattan", CustoDaExpressao, Cenarios().back(),
                                 TipoHeuristica::Manhattan, "adx + ady")
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
