// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/execucao_partidas.h"

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "memoria/hora_do_dia.h"
#include "relatos/comparacao.h"
#include "relatos/csv_partidas.h"
#include "relatos/sha256.h"
#include "relatos/texto_resumo.h"
#include "runner/interrupcao.h"
#include "runner/leitura_cenario.h"
#include "runner/partidas.h"
#include "runner/saida_nomeada.h"
#include "runner/simulador.h"
#include "simulation/valor_de_opcao.h"

namespace tardomil {

namespace {

constexpr int kFalha = 2;
constexpr int kFalhaDeGravacao = 1;

struct Cenario {
    std::string arquivo;
    std::vector<std::string> linhas;
    std::string sha256;
};

void Avisa(const std::string& mensagem) { std::cerr << "tardomil-sim: " << mensagem << '\n'; }

// Each file read once, in the order given; those that cannot be played are reported.
std::vector<Cenario> LeCenarios(const std::vector<std::string>& arquivos, bool& faltouAlgum) {
    std::vector<Cenario> cenarios;
    for (const std::string& arquivo : arquivos) {
        const auto bytes = BytesDoArquivo(arquivo);
        std::vector<std::string> linhas;
        if (bytes) linhas = LinhasDoCenario(*bytes);
        if (!bytes) {
            Avisa(Formata(Tr("não foi possível ler o arquivo '%1'"), TextoDoArgumento(arquivo)));
            faltouAlgum = true;
        } else if (linhas.empty()) {
            Avisa(Formata(Tr("o arquivo '%1' está vazio: não há partida a jogar"), TextoDoArgumento(arquivo)));
            faltouAlgum = true;
        } else {
            cenarios.push_back({arquivo, std::move(linhas), Sha256(*bytes)});
        }
    }
    return cenarios;
}

// The options once for the planner chosen, or once for each planner compared.
std::vector<OpcoesSimulador> PlanejadoresAJogar(const OpcoesSimulador& opcoes) {
    if (!opcoes.Comparar) return {opcoes};
    std::vector<OpcoesSimulador> todas;
    for (const TVariantePlanejador& variante : kVariantesComparadas) {
        todas.push_back(opcoes);
        todas.back().Variante = variante;
    }
    return todas;
}

// What a batch stopped by a signal did. Its output files stay as they were: the
// files beside them go with their TSaidaNomeada.
int Interrompido(int sinal, const std::vector<TResumoArquivo>& resumos,
                 std::initializer_list<const std::optional<TSaidaNomeada>*> saidas) {
    int64_t feitas = 0;
    for (const TResumoArquivo& resumo : resumos) feitas += resumo.Partidas();
    std::string mensagem = Formata(feitas == 1 ? Tr("interrompido por %1 depois de %2 partida")
                                               : Tr("interrompido por %1 depois de %2 partidas"),
                                   TInterrupcao::NomeDoSinal(sinal), feitas);
    for (const std::optional<TSaidaNomeada>* saida : saidas)
        if (*saida && !(*saida)->NaSaidaPadrao())
            mensagem += Formata(Tr("; '%1' ficou como estava"), TextoDoArgumento((*saida)->Nome()));
    Avisa(mensagem);
    return 128 + sinal;
}

// Matches of one scenario under one set of options, on the batch's seeds.
struct Lote {
    const Cenario* cenario;
    OpcoesSimulador opcoes;
    TOrigemDoLote origem;
};

// The options set to one value of each option swept, and those values by name.
struct Combinacao {
    OpcoesSimulador opcoes;
    std::vector<std::pair<std::string, std::string>> valores;
};

// Every combination of the swept values, the last option swept changing fastest; the
// options alone without a sweep.
std::vector<Combinacao> Combinacoes(const OpcoesSimulador& opcoes) {
    std::vector<Combinacao> combinacoes = {{opcoes, {}}};
    for (const TVarredura& varredura : opcoes.Varreduras) {
        std::vector<Combinacao> novas;
        for (const Combinacao& combinacao : combinacoes)
            for (const std::string& valor : varredura.Valores) {
                Combinacao nova = combinacao;
                DefineValor(*varredura.Opcao, valor, nova.opcoes);
                nova.valores.emplace_back(varredura.Nome(), valor);
                novas.push_back(std::move(nova));
            }
        combinacoes = std::move(novas);
    }
    return combinacoes;
}

// Each file in turn, under each combination swept, under each planner compared.
std::vector<Lote> LotesAJogar(const OpcoesSimulador& opcoes, const std::vector<Cenario>& cenarios) {
    std::vector<Lote> lotes;
    const std::vector<Combinacao> combinacoes = Combinacoes(opcoes);
    for (const Cenario& cenario : cenarios)
        for (const Combinacao& combinacao : combinacoes)
            for (const OpcoesSimulador& opcoesDaVez : PlanejadoresAJogar(combinacao.opcoes))
                lotes.push_back({&cenario, opcoesDaVez,
                                 TOrigemDoLote{cenario.arquivo, ArgumentosDaPartida(opcoesDaVez), cenario.sha256,
                                               combinacao.valores}});
    return lotes;
}

int32_t TarefasPadrao() { return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace

int ExecutaPartidas(const OpcoesSimulador& opcoes) {
    const TInterrupcao interrupcao;
    bool faltouAlgum = false;
    const std::vector<Cenario> cenarios = LeCenarios(opcoes.Arquivos, faltouAlgum);
    if (cenarios.empty()) return kFalha;
    std::optional<TSaidaNomeada> csv;
    std::optional<TSaidaNomeada> porBusca;
    // Each output named is opened beside its file; false once a refusal is said.
    const auto abre = [&opcoes](const std::optional<std::string>& nome, std::string_view oQue,
                                std::optional<TSaidaNomeada>& saida) {
        if (!nome) return true;
        saida.emplace(*nome, oQue, opcoes.Arquivos);
        if (saida->Erro().empty()) return true;
        Avisa(saida->Erro());
        return false;
    };
    if (!abre(opcoes.Csv, Tr("o CSV"), csv) || !abre(opcoes.PorBusca, Tr("as buscas"), porBusca)) return kFalha;
    // The summary keeps out of the way of an output on standard output.
    const bool saidaPadraoOcupada = (csv && csv->NaSaidaPadrao()) || (porBusca && porBusca->NaSaidaPadrao());
    std::ostream& resumo = saidaPadraoOcupada ? std::cerr : std::cout;

    const uint32_t semente = opcoes.Semente ? *opcoes.Semente : HoraDoDiaMs();
    const int32_t tarefas = opcoes.Tarefas.value_or(TarefasPadrao());
    const std::vector<Lote> lotes = LotesAJogar(opcoes, cenarios);
    std::vector<std::string_view> varridas;
    size_t combinacoes = 1;
    for (const TVarredura& varredura : opcoes.Varreduras) {
        varridas.push_back(varredura.Nome());
        combinacoes *= varredura.Valores.size();
    }
    resumo << AberturaDoResumo(opcoes.Partidas.value_or(1), tarefas, semente, varridas, combinacoes) << std::flush;
    SaidasDasPartidas saidas;
    if (csv) {
        saidas.Csv = &csv->Saida();
        *saidas.Csv << CabecalhoCsv(lotes.front().origem);
    }
    if (porBusca) saidas.PorBusca = &porBusca->Saida();
    if (isatty(STDERR_FILENO)) saidas.Terminal = &std::cerr;

    std::vector<TResumoArquivo> resumos;
    for (const Lote& lote : lotes)
        resumos.push_back(
            JogaPartidasDoArquivo(lote.opcoes, lote.origem, lote.cenario->linhas, semente, tarefas, saidas));
    if (const int sinal = TInterrupcao::Sinal()) return Interrompido(sinal, resumos, {&csv, &porBusca});
    // Both are put in place, or told about, whatever the other did.
    const bool gravouCsv = !csv || csv->Conclui();
    const bool gravou = (!porBusca || porBusca->Conclui()) && gravouCsv;
    resumo << '\n' << (opcoes.Comparar ? TextoDaComparacao(resumos) : TextoDoResumo(resumos)) << std::flush;
    if (!gravou) return kFalhaDeGravacao;
    return faltouAlgum ? kFalha : 0;
}

}  // namespace tardomil
