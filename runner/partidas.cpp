// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/partidas.h"

#include <chrono>
#include <optional>

#include "runner/barra_progresso.h"
#include "runner/coleta_partidas.h"
#include "runner/em_paralelo.h"
#include "runner/interrupcao.h"
#include "runner/simulador.h"

namespace tardomil {

uint32_t SementeDaPartida(uint32_t semente, int64_t partida) {
    // The sum is made in 64 bits and cut to the low 32: seed 4294967295 with match 1 gives
    // 4294967296, which wraps to 0.
    return static_cast<uint32_t>((semente + static_cast<uint64_t>(partida)) & 0xFFFF'FFFFu);
}

// Each match depends only on its index k, through its seed, and hands its measure to coleta
// together with k, so threads may finish in any order.
TResumoArquivo JogaPartidasDoArquivo(const OpcoesSimulador& opcoes, const TOrigemDoLote& origem,
                                     const std::vector<std::string>& linhas, uint32_t semente, int32_t tarefas,
                                     const SaidasDasPartidas& saidas) {
    // Without --partidas the file is played once.
    const int64_t partidas = opcoes.Partidas.value_or(1);
    TResumoArquivo resumo;
    resumo.Arquivo = TextoDoArgumento(origem.Arquivo);
    resumo.Varridos = origem.Varridos;
    resumo.Variante = opcoes.Variante;
    resumo.LimiteBusca = opcoes.LimiteBusca;
    TColetaPartidas coleta(resumo, origem, saidas.Csv, saidas.PorBusca);
    const auto inicio = std::chrono::steady_clock::now();
    {
        // The bar lives in this block, so it is gone before the time is taken and before coleta,
        // whose count it is given.
        std::optional<TBarraDeProgresso> barra;
        std::string rotulo = resumo.Arquivo;
        // Adds " name=value" for each swept option: "a.txt" with x at 2 is labelled "a.txt x=2".
        for (const auto& [nome, valor] : resumo.Varridos) (((rotulo += ' ') += nome) += '=') += valor;
        if (saidas.Terminal) barra.emplace(*saidas.Terminal, rotulo, partidas, coleta.Feitas());
        // Used twice: ParaCadaIndice receives it, and each match asks again once played, as the
        // signal may come meanwhile.
        const auto interrompido = [] { return TInterrupcao::Sinal() != 0; };
        ParaCadaIndice(
            partidas, tarefas,
            [&](int64_t k) {
                const uint32_t relogio = SementeDaPartida(semente, k);
                TMedidaPartida medida = JogaEMede(opcoes, linhas, relogio);
                // A match the signal stopped halfway tells nothing.
                if (!interrompido()) coleta.Anota(k, relogio, medida);
            },
            interrompido);
    }
    resumo.Segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return resumo;
}

}  // namespace tardomil
