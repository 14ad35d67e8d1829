// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/execucao_partidas.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "memoria/hora_do_dia.h"
#include "relatos/comparacao.h"
#include "relatos/csv_partidas.h"
#include "relatos/texto_resumo.h"
#include "runner/arquivo_substituto.h"
#include "runner/leitura_cenario.h"
#include "runner/partidas.h"
#include "runner/simulador.h"

namespace tardomil {

namespace {

constexpr int kFalha = 2;

struct Cenario {
    std::string arquivo;
    std::vector<std::string> linhas;
};

void Avisa(const std::string& mensagem) { std::cerr << "tardomil-sim: " << mensagem << '\n'; }

// Each file read once, in the order given; those that cannot be played are reported.
std::vector<Cenario> LeCenarios(const std::vector<std::string>& arquivos, bool& faltouAlgum) {
    std::vector<Cenario> cenarios;
    for (const std::string& arquivo : arquivos) {
        auto linhas = LeArquivoDeCenario(arquivo);
        if (!linhas) {
            Avisa("não foi possível ler o arquivo '" + TextoDoArgumento(arquivo) + "'");
            faltouAlgum = true;
        } else if (linhas->empty()) {
            Avisa("o arquivo '" + TextoDoArgumento(arquivo) + "' está vazio: não há partida a jogar");
            faltouAlgum = true;
        } else {
            cenarios.push_back({arquivo, std::move(*linhas)});
        }
    }
    return cenarios;
}

// Two names for one file: the same device and inode. "-" stands for standard input,
// which may be redirected from the very file the CSV would overwrite.
bool EhUmDosCenarios(const std::string& caminho, const std::vector<std::string>& arquivos) {
    struct stat csv {};
    if (::stat(caminho.c_str(), &csv) != 0) return false;
    for (const std::string& arquivo : arquivos) {
        struct stat cenario {};
        const int lido = arquivo == "-" ? ::fstat(STDIN_FILENO, &cenario) : ::stat(arquivo.c_str(), &cenario);
        if (lido == 0 && cenario.st_dev == csv.st_dev && cenario.st_ino == csv.st_ino) return true;
    }
    return false;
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

int32_t TarefasPadrao() { return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace

std::optional<std::ostream*> DestinoDoCsv(const OpcoesSimulador& opcoes, std::optional<TArquivoSubstituto>& arquivo) {
    if (!opcoes.Csv) return nullptr;
    if (*opcoes.Csv == "-") return &std::cout;
    const std::string nome = TextoDoArgumento(*opcoes.Csv);
    if (EhUmDosCenarios(*opcoes.Csv, opcoes.Arquivos)) {
        Avisa("o arquivo CSV '" + nome + "' é um dos cenários; escolha outro nome");
        return std::nullopt;
    }
    arquivo.emplace(*opcoes.Csv);
    if (!arquivo->Aberto()) {
        Avisa("não foi possível escrever o arquivo '" + nome + "'");
        return std::nullopt;
    }
    return &arquivo->Saida();
}

int ExecutaPartidas(const OpcoesSimulador& opcoes) {
    bool falhou = false;
    const std::vector<Cenario> cenarios = LeCenarios(opcoes.Arquivos, falhou);
    if (cenarios.empty()) return kFalha;
    std::optional<TArquivoSubstituto> arquivoCsv;
    const std::optional<std::ostream*> csv = DestinoDoCsv(opcoes, arquivoCsv);
    if (!csv) return kFalha;
    // The summary keeps out of the way of a CSV on standard output.
    std::ostream& resumo = *csv == &std::cout ? std::cerr : std::cout;

    const uint32_t semente = opcoes.Semente ? *opcoes.Semente : HoraDoDiaMs();
    const int32_t tarefas = opcoes.Tarefas.value_or(TarefasPadrao());
    resumo << AberturaDoResumo(opcoes.Partidas.value_or(1), tarefas, semente) << std::flush;
    SaidasDasPartidas saidas;
    saidas.Csv = *csv;
    if (saidas.Csv) *saidas.Csv << CabecalhoCsv();
    if (isatty(STDERR_FILENO)) saidas.Terminal = &std::cerr;

    std::vector<TResumoArquivo> resumos;
    for (const Cenario& cenario : cenarios) {
        for (const OpcoesSimulador& opcoesDaVez : PlanejadoresAJogar(opcoes))
            resumos.push_back(
                JogaPartidasDoArquivo(opcoesDaVez, cenario.arquivo, cenario.linhas, semente, tarefas, saidas));
    }
    if (arquivoCsv && !arquivoCsv->Conclui()) {
        Avisa("não foi possível escrever o arquivo '" + TextoDoArgumento(*opcoes.Csv) + "'");
        falhou = true;
    }
    resumo << '\n' << (opcoes.Comparar ? TextoDaComparacao(resumos) : TextoDoResumo(resumos)) << std::flush;
    return falhou ? kFalha : 0;
}

}  // namespace tardomil
