// tardomil-sim: plays a scenario without a window, for scripts, for checking many
// scenarios and for reproducing a match exactly.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <unistd.h>

#include "runner/leitura_cenario.h"
#include "runner/opcoes_simulador.h"
#include "runner/relato_eventos.h"
#include "runner/relato_legivel.h"
#include "runner/simulador.h"

using namespace tardomil;

namespace {

constexpr int kErroDeUso = 2;

int FalhaDeUso(const std::string& mensagem) {
    std::cerr << "tardomil-sim: " << mensagem << "\nUse tardomil-sim --ajuda para ver as opções.\n";
    return kErroDeUso;
}

bool SaidaEhTerminalColorido() { return isatty(STDOUT_FILENO) && std::getenv("NO_COLOR") == nullptr; }

}  // namespace

int main(int argc, char** argv) {
    const auto linha = AnalisaArgumentos(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* erro = std::get_if<ErroDeUso>(&linha)) return FalhaDeUso(erro->Mensagem);
    if (std::holds_alternative<PedidoDeAjuda>(linha)) {
        std::cout << TextoDeAjuda();
        return 0;
    }
    const auto& opcoes = std::get<OpcoesSimulador>(linha);

    const auto linhas = LeArquivoDeCenario(opcoes.Arquivo);
    if (!linhas) return FalhaDeUso("não foi possível ler o arquivo '" + TextoDoArgumento(opcoes.Arquivo) + "'");

    std::unique_ptr<TRelato> relato;
    if (opcoes.Eventos)
        relato = std::make_unique<TRelatoEventos>(std::cout);
    else
        relato = std::make_unique<TRelatoLegivel>(std::cout, SaidaEhTerminalColorido());
    ExecutaCenario(opcoes, *linhas, *relato);
    return 0;
}
