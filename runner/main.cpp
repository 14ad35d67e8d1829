// SPDX-License-Identifier: GPL-3.0-or-later
// tardomil-sim: plays a scenario without a window, for scripts, for checking many
// scenarios and for reproducing a match exactly.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

#include "relatos/relato_eventos.h"
#include "relatos/relato_legivel.h"
#include "runner/ajuda.h"
#include "runner/execucao_partidas.h"
#include "runner/exercicios_simulador.h"
#include "runner/interrupcao.h"
#include "runner/leitura_cenario.h"
#include "runner/opcoes_simulador.h"
#include "runner/repeticao.h"
#include "runner/saida_nomeada.h"
#include "runner/simulador.h"

using namespace tardomil;

namespace {

constexpr int kErroDeUso = 2;
constexpr int kErroDeGravacao = 1;

int FalhaDeUso(const std::string& mensagem) {
    std::cerr << "tardomil-sim: " << mensagem << "\nUse tardomil-sim --ajuda para ver as opções.\n";
    return kErroDeUso;
}

bool SaidaEhTerminalColorido() { return isatty(STDOUT_FILENO) && std::getenv("NO_COLOR") == nullptr; }

// Runs what the arguments ask; writes to standard output are checked by the caller.
int Executa(const std::vector<std::string>& argumentos) {
    const auto linha = AnalisaArgumentos(argumentos);
    if (const auto* erro = std::get_if<ErroDeUso>(&linha)) return FalhaDeUso(erro->Mensagem);
    if (std::holds_alternative<PedidoDeAjuda>(linha)) {
        std::cout << TextoDeAjuda();
        return 0;
    }
    if (std::holds_alternative<PedidoDeVersao>(linha)) {
        std::cout << TextoDaVersao();
        return 0;
    }
    const auto& opcoes = std::get<OpcoesSimulador>(linha);
    if (opcoes.Repetir) return RepeteTraco(*opcoes.Repetir, std::cout);
    if (opcoes.Partidas) return ExecutaPartidas(opcoes);
    if (opcoes.Corrigir) return ExecutaCorrecao(opcoes);
    if (opcoes.Exercicio) return ExecutaExercicio(opcoes);

    const std::string& arquivo = opcoes.Arquivos.front();
    const auto linhas = LeArquivoDeCenario(arquivo);
    if (!linhas) return FalhaDeUso("não foi possível ler o arquivo '" + TextoDoArgumento(arquivo) + "'");

    // Findings exit with 1, as a difference does for --repetir.
    if (opcoes.VerificarHeuristica) return ExecutaComVerificacao(opcoes, *linhas, std::cout) ? 1 : 0;

    std::optional<TSaidaNomeada> traco;
    if (opcoes.Traco) {
        traco.emplace(*opcoes.Traco, "o traço", opcoes.Arquivos);
        if (!traco->Erro().empty()) return FalhaDeUso(traco->Erro());
    }
    // A trace on standard output has it to itself: the report goes nowhere.
    const bool tracoNaSaida = traco && traco->NaSaidaPadrao();
    std::ostream nenhuma(nullptr);
    std::ostream& saidaDoRelato = tracoNaSaida ? nenhuma : std::cout;

    std::unique_ptr<TRelato> relato;
    if (opcoes.Eventos)
        relato = std::make_unique<TRelatoEventos>(saidaDoRelato);
    else
        relato = std::make_unique<TRelatoLegivel>(saidaDoRelato, !tracoNaSaida && SaidaEhTerminalColorido());

    if (!traco) {
        ExecutaCenario(opcoes, *linhas, *relato);
        return 0;
    }
    // A trace file stopped halfway is not put in place: the old one stays.
    std::optional<TInterrupcao> interrupcao;
    if (!tracoNaSaida) interrupcao.emplace();
    ExecutaComTraco(opcoes, *linhas, *relato, traco->Saida());
    if (const int sinal = TInterrupcao::Sinal()) {
        std::cerr << "tardomil-sim: interrompido por " << TInterrupcao::NomeDoSinal(sinal)
                  << " antes do fim da partida; '" << TextoDoArgumento(*opcoes.Traco) << "' ficou como estava\n";
        return 128 + sinal;
    }
    return traco->Conclui() ? 0 : kErroDeGravacao;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = Executa(std::vector<std::string>(argv + 1, argv + argc));
    // What standard output held is lost (to a full disk, say) unless it is
    // written out and checked here, before exit would flush it unchecked.
    if (!std::cout.flush()) {
        std::cerr << "tardomil-sim: não foi possível escrever na saída padrão\n";
        return kErroDeGravacao;
    }
    return status;
}
