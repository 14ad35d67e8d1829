// SPDX-License-Identifier: GPL-3.0-or-later
// Many matches at once, as tardomil-sim --partidas plays them: matches per second
// of the worked example with random opponents on one thread and on two. Compare one
// thread with PartidasSeguidas (the same matches, played plainly in turn) and two
// threads with one. The rate is over wall time, since the matches run on threads;
// the CPU column adds up every thread, so that on a busy machine the work per match
// can still be compared.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runner/partidas.h"

using namespace tardomil;

namespace {

const std::vector<std::string> kExemplo = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};

void VariasPartidas(benchmark::State& estado) {
    OpcoesSimulador opcoes;
    opcoes.Caixas[Caixa::CBAdversario] = true;
    opcoes.Partidas = 200;
    const auto tarefas = static_cast<int32_t>(estado.range(0));
    TOrigemDoLote origem;
    origem.Arquivo = "exemplo";
    for (auto _ : estado) benchmark::DoNotOptimize(JogaPartidasDoArquivo(opcoes, origem, kExemplo, 0, tarefas));
    estado.counters["partidas/s"] =
        benchmark::Counter(static_cast<double>(estado.iterations() * *opcoes.Partidas), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(VariasPartidas)
    ->ArgName("tarefas")
    ->Arg(1)
    ->Arg(2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
