// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "memoria/janela_memoria.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"

using namespace tardomil;

namespace {

// Whole headless matches: the in-memory window makes pauses and events free, so
// what is measured is planning, the opponents and the drawing logic.
struct Cenario {
    std::vector<std::string> configuracao;
    std::vector<Caixa> caixas;
    std::string timeout = "30";
};

const std::vector<std::string> Exemplo = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};
const std::vector<std::string> QuatroAdversariosEGoleiro = {"4",       "1 2",       "12 6",      "22 7",      "24 4 7",
                                                            "8 1 0 1", "8 13 0 -1", "16 2 -1 1", "18 12 -1 0"};

const Cenario Cenarios[] = {
    {Exemplo, {}},
    {QuatroAdversariosEGoleiro, {}},
    {QuatroAdversariosEGoleiro, {Caixa::CBAdversario}},
    {QuatroAdversariosEGoleiro, {Caixa::CBProtetor}},
    {QuatroAdversariosEGoleiro, {Caixa::CBAtaque}},
    {QuatroAdversariosEGoleiro, {Caixa::CBPlan, Caixa::CBRastroRobo, Caixa::CBRastroAdversario, Caixa::CBRastroBola}},
    {Exemplo, {Caixa::CBAdversario}},
};
constexpr int64_t kExemploAleatorio = 6;

// An opponent standing on the ball's only kick position: the robot can never
// reach the ball, and every cycle's search runs to its limit.
const Cenario SemRota = {{"1", "3 7", "10 7", "0 0", "20 5 5", "9 7 0 0"}, {}, "3"};

int64_t Joga(const Cenario& cenario, int32_t limiteBusca, uint32_t relogio = 0, TRegistroPartida* registro = nullptr) {
    TJanelaMemoria janela;
    janela.Relogio = relogio;
    janela.Configuracao = cenario.configuracao;
    janela.Timeout = cenario.timeout;
    for (Caixa caixa : cenario.caixas) janela.Caixas[caixa] = true;
    OpcoesPartida opcoes;
    opcoes.LimiteBusca = limiteBusca;
    opcoes.Registro = registro;
    int64_t ciclos = 0;
    opcoes.AposCiclo = [&](const TArquivoDados&, int32_t) { ++ciclos; };
    benchmark::DoNotOptimize(Conduz(janela, BStartClick(janela, opcoes)));
    return ciclos;
}

void PartidaInteira(benchmark::State& estado) {
    const Cenario& cenario = Cenarios[estado.range(0)];
    int64_t ciclos = 0;
    for (auto _ : estado) ciclos += Joga(cenario, LimiteBuscaPadrao);
    estado.counters["ciclos/partida"] = static_cast<double>(ciclos) / static_cast<double>(estado.iterations());
}

// The matches that tardomil-sim --partidas 200 --semente 0 plays of the worked
// example with random opponents, one after the other: seeds differ in how many
// searches run to the bound, so this, and not one seed alone, is the fair measure
// for many matches at once (bench/partidas_bench.cpp).
void PartidasSeguidas(benchmark::State& estado) {
    const int64_t partidas = estado.range(0);
    for (auto _ : estado)
        for (int64_t k = 0; k < partidas; ++k)
            Joga(Cenarios[kExemploAleatorio], LimiteBuscaPadrao, static_cast<uint32_t>(k));
    estado.counters["partidas/s"] =
        benchmark::Counter(static_cast<double>(estado.iterations() * partidas), benchmark::Counter::kIsRate);
}

void PartidaSemRota(benchmark::State& estado) {
    for (auto _ : estado) Joga(SemRota, static_cast<int32_t>(estado.range(0)));
}

// The same matches while a record keeps every search, pick by pick, as the window's
// does for the "Inspetor da Busca".
void PartidaRegistrada(benchmark::State& estado) {
    TRegistroPartida registro;
    for (auto _ : estado) Joga(Cenarios[estado.range(0)], LimiteBuscaPadrao, 0, &registro);
}

void PartidaSemRotaRegistrada(benchmark::State& estado) {
    TRegistroPartida registro;
    for (auto _ : estado) Joga(SemRota, static_cast<int32_t>(estado.range(0)), 0, &registro);
}

}  // namespace

BENCHMARK(PartidaInteira)->DenseRange(0, kExemploAleatorio)->Unit(benchmark::kMillisecond);
BENCHMARK(PartidasSeguidas)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PartidaRegistrada)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(PartidaSemRotaRegistrada)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(PartidaSemRota)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
