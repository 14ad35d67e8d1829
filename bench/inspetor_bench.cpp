// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's player on a search that runs to the bound on picks: playing it pick
// by pick from the first to the last, one tick a pick as the windows' timers call it,
// in the model alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "inspecao/modelo_inspetor.h"
#include "memoria/janela_memoria.h"
#include "simulation/partida.h"
#include "simulation/registro_partida.h"

using namespace tardomil;

namespace {

// An opponent stands still on the only kick position: the first search takes 2000 picks.
const std::vector<std::string> ChuteBloqueado = {"1", "3 7", "12 7", "0 0", "20 5 5", "11 7 0 0"};
const std::string UmCiclo = "1";

void Registra(TRegistroPartida& registro) {
    TJanelaMemoria janela;
    janela.Configuracao = ChuteBloqueado;
    janela.Timeout = UmCiclo;
    OpcoesPartida opcoes;
    opcoes.Registro = &registro;
    Conduz(janela, BStartClick(janela, opcoes));
}

void ReproduzAteOFim(benchmark::State& estado) {
    TRegistroPartida registro;
    Registra(registro);
    TModeloInspetor modelo(registro);
    modelo.EscolheBusca(0);
    const int32_t escolhas = modelo.NumEscolhas();
    for (auto _ : estado) {
        modelo.Executa(ComandoDoReprodutor::Primeira);
        modelo.Executa(ComandoDoReprodutor::Reproduz);
        while (modelo.Reprodutor().Reproduzindo()) modelo.Tique();
        benchmark::DoNotOptimize(modelo.NosNaCamada());
    }
    estado.counters["escolhas"] = escolhas;
}

}  // namespace

BENCHMARK(ReproduzAteOFim)->Unit(benchmark::kMillisecond);
