// SPDX-License-Identifier: GPL-3.0-or-later
// tardomil-sim: plays a scenario without a window, for scripts, for checking many
// scenarios and for reproducing a match exactly.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "relatos/relato_duplo.h"
#include "relatos/relato_eventos.h"
#include "relatos/relato_legivel.h"
#include "runner/ajuda.h"
#include "runner/execucao_partidas.h"
#include "runner/exercicios_simulador.h"
#include "runner/imagens_pedidas.h"
#include "runner/interrupcao.h"
#include "runner/leitura_cenario.h"
#include "runner/opcoes_simulador.h"
#include "runner/repeticao.h"
#include "runner/saida_nomeada.h"
#include "runner/simulador.h"
#include "world/enumeracao.h"

using namespace tardomil;

namespace {

constexpr int kErroDeUso = 2;
constexpr int kErroDeGravacao = 1;

int FalhaDeUso(const std::string& mensagem) {
    std::cerr << "tardomil-sim: " << mensagem << '\n' << Tr("Use tardomil-sim --ajuda para ver as opções.") << '\n';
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
    if (!linhas) return FalhaDeUso(Formata(Tr("não foi possível ler o arquivo '%1'"), TextoDoArgumento(arquivo)));

    // Findings exit with 1, as a difference does for --repetir.
    if (opcoes.VerificarHeuristica) return ExecutaComVerificacao(opcoes, *linhas, std::cout) ? 1 : 0;

    std::optional<TSaidaNomeada> traco;
    if (opcoes.Traco) {
        traco.emplace(*opcoes.Traco, Tr("o traço"), opcoes.Arquivos);
        if (!traco->Erro().empty()) return FalhaDeUso(traco->Erro());
    }
    std::optional<TImagensDaPartida> imagens;
    if (!opcoes.ImagensPedidas.empty()) {
        imagens.emplace(opcoes.ImagensPedidas, opcoes.Arquivos);
        if (!imagens->Erro().empty()) return FalhaDeUso(imagens->Erro());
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
    // The pictures watch the run beside the report.
    std::optional<TRelatoDuplo> comImagens;
    if (imagens) comImagens.emplace(*relato, imagens->Campos());
    TRelato& quemRelata = comImagens ? static_cast<TRelato&>(*comImagens) : *relato;

    // The files being written, which a run stopped halfway leaves as they were.
    std::vector<std::string> arquivos;
    if (traco && !tracoNaSaida) arquivos.push_back("'" + TextoDoArgumento(*opcoes.Traco) + "'");
    for (const TImagemPedida& imagem : opcoes.ImagensPedidas) arquivos.push_back("'" + TextoDoArgumento(imagem.Arquivo) + "'");
    std::optional<TInterrupcao> interrupcao;
    if (!arquivos.empty()) interrupcao.emplace();
    if (traco)
        ExecutaComTraco(opcoes, *linhas, quemRelata, traco->Saida());
    else
        ExecutaCenario(opcoes, *linhas, quemRelata);
    if (const int sinal = TInterrupcao::Sinal()) {
        std::cerr << "tardomil-sim: "
                  << Formata(arquivos.size() == 1 ? Tr("interrompido por %1 antes do fim da partida; %2 ficou como estava")
                                                  : Tr("interrompido por %1 antes do fim da partida; %2 ficaram como estavam"),
                             TInterrupcao::NomeDoSinal(sinal), Enumera(arquivos, Tr("e")))
                  << '\n';
        return 128 + sinal;
    }
    int status = 0;
    if (imagens) {
        switch (imagens->Conclui(opcoes.Atualizar)) {
            case TImagensDaPartida::TFim::Gravadas: break;
            case TImagensDaPartida::TFim::FalhaDeGravacao: status = kErroDeGravacao; break;
            case TImagensDaPartida::TFim::CicloNaoAlcancado: status = kErroDeUso; break;
        }
    }
    if (traco && !traco->Conclui() && status == 0) status = kErroDeGravacao;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    DefineIdioma(IdiomaPedido(argumentos).value_or(IdiomaDoAmbiente(std::getenv("LANGUAGE"), std::getenv("LANG"))));
    const int status = Executa(argumentos);
    // What standard output held is lost (to a full disk, say) unless it is
    // written out and checked here, before exit would flush it unchecked.
    if (!std::cout.flush()) {
        std::cerr << "tardomil-sim: " << Tr("não foi possível escrever na saída padrão") << '\n';
        return kErroDeGravacao;
    }
    return status;
}
