// SPDX-License-Identifier: GPL-3.0-or-later
// tardomil-sim: plays a scenario without a window, for scripts, for checking many
// scenarios and for reproducing a match exactly.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <unistd.h>

#include "relatos/relato_eventos.h"
#include "relatos/relato_legivel.h"
#include "relatos/traco_json.h"
#include "runner/ajuda.h"
#include "runner/execucao_partidas.h"
#include "runner/exercicios_simulador.h"
#include "runner/leitura_cenario.h"
#include "runner/opcoes_simulador.h"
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
    if (opcoes.Partidas) return ExecutaPartidas(opcoes);
    if (opcoes.Corrigir) return ExecutaCorrecao(opcoes);
    if (opcoes.Exercicio) return ExecutaExercicio(opcoes);

    const std::string& arquivo = opcoes.Arquivos.front();
    const auto linhas = LeArquivoDeCenario(arquivo);
    if (!linhas) return FalhaDeUso("não foi possível ler o arquivo '" + TextoDoArgumento(arquivo) + "'");

    // A trace on standard output has it to itself: the report goes nowhere.
    const bool tracoNaSaida = opcoes.Traco == "-";
    std::ofstream arquivoDoTraco;
    if (opcoes.Traco && !tracoNaSaida) {
        arquivoDoTraco.open(*opcoes.Traco, std::ios::binary | std::ios::trunc);
        if (!arquivoDoTraco)
            return FalhaDeUso("não foi possível criar o arquivo '" + TextoDoArgumento(*opcoes.Traco) + "'");
    }
    std::ostream& saidaDoTraco = tracoNaSaida ? std::cout : arquivoDoTraco;
    std::ostream nenhuma(nullptr);
    std::ostream& saidaDoRelato = tracoNaSaida ? nenhuma : std::cout;

    std::unique_ptr<TRelato> relato;
    if (opcoes.Eventos)
        relato = std::make_unique<TRelatoEventos>(saidaDoRelato);
    else
        relato = std::make_unique<TRelatoLegivel>(saidaDoRelato, !tracoNaSaida && SaidaEhTerminalColorido());

    if (!opcoes.Traco) {
        ExecutaCenario(opcoes, *linhas, *relato);
        return 0;
    }
    TRegistroPartida registro;
    TTracoJson traco(saidaDoTraco);
    traco.Acompanha(registro);
    const Desfecho desfecho = ExecutaCenario(opcoes, *linhas, *relato, &registro);
    traco.Termina(registro, desfecho);
    if (!tracoNaSaida) {
        arquivoDoTraco.close();
        if (arquivoDoTraco.fail()) {
            std::cerr << "tardomil-sim: não foi possível gravar o traço em '" << TextoDoArgumento(*opcoes.Traco)
                      << "'\n";
            return kErroDeGravacao;
        }
    }
    return 0;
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
