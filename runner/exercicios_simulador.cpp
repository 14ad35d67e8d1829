// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/exercicios_simulador.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "exercicios/arquivo_exercicio.h"
#include "exercicios/correcao_turma.h"
#include "exercicios/criar_exercicio.h"
#include "exercicios/exercicio_preparado.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "memoria/hora_do_dia.h"
#include "runner/leitura_cenario.h"
#include "runner/saida_nomeada.h"

namespace tardomil {

namespace {

// Writes an exercise drawn from a scenario's match, or grades result files against such an
// exercise. Grading passes the exercise's text through LeExercicio and Prepara, then checks each
// result against that one prepared exercise and gathers the outcomes in the order the files were
// given; the table and the CSV are both made from that list. An unusable scenario or exercise ends
// the run at once, while a refused result only changes the exit status.
constexpr int kFalha = 2;
constexpr int kFalhaDeGravacao = 1;

void Avisa(const std::string& mensagem) { std::cerr << "tardomil-sim: " << mensagem << '\n'; }

// The file's bytes, one past the largest file the exercises read, so that a larger
// one is told as such; nothing when it cannot be read.
std::optional<std::string> LeArquivo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) return std::nullopt;
    std::string bytes;
    try {
        std::istreambuf_iterator<char> leitor(arquivo);
        // The size is tested before each append, so a text exactly at the limit still takes one
        // more byte: with a limit of 10, a file of 50 bytes stops at 11.
        for (const std::istreambuf_iterator<char> fim; leitor != fim && bytes.size() <= kTamanhoMaximoDoArquivo;
             ++leitor)
            bytes += *leitor;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
    if (arquivo.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

int ExecutaExercicio(const OpcoesSimulador& opcoes) {
    // Arquivos must hold a file and Exercicio a value, since both are read unchecked; files after
    // the first are ignored.
    const std::string& arquivo = opcoes.Arquivos.front();
    const auto linhas = LeArquivoDeCenario(arquivo);
    if (!linhas) {
        Avisa(Formata(Tr("não foi possível ler o arquivo '%1'"), TextoDoArgumento(arquivo)));
        return kFalha;
    }
    TOrigemDaPartida origem;
    origem.Cena = *linhas;
    origem.Opcoes = opcoes;
    origem.Semente = opcoes.Semente ? *opcoes.Semente : HoraDoDiaMs();
    auto exercicio = ExercicioDeProximasEscolhas(origem, *opcoes.Exercicio);
    if (auto* erro = std::get_if<std::string>(&exercicio)) {
        Avisa(Formata(Tr("não foi possível fazer o exercício de '%1': %2"), TextoDoArgumento(arquivo), *erro));
        return kFalha;
    }
    std::cout << EscreveExercicio(std::get<TExercicio>(exercicio));
    return 0;
}

int ExecutaCorrecao(const OpcoesSimulador& opcoes) {
    const std::string nomeDoExercicio = TextoDoArgumento(*opcoes.Corrigir);
    const auto texto = LeArquivo(*opcoes.Corrigir);
    if (!texto) {
        Avisa(Formata(Tr("não foi possível ler o exercício '%1'"), nomeDoExercicio));
        return kFalha;
    }
    auto lido = LeExercicio(*texto);
    if (auto* erro = std::get_if<std::string>(&lido)) {
        Avisa(Formata(Tr("exercício '%1': %2"), nomeDoExercicio, *erro));
        return kFalha;
    }
    auto preparado = TExercicioPreparado::Prepara(std::get<TExercicio>(std::move(lido)));
    if (auto* erro = std::get_if<std::string>(&preparado)) {
        Avisa(Formata(Tr("exercício '%1': %2"), nomeDoExercicio, *erro));
        return kFalha;
    }
    // The reference is into the object that preparado's shared_ptr owns, so preparado must outlive
    // every use of it below.
    const TExercicioPreparado& exercicio = *std::get<std::shared_ptr<const TExercicioPreparado>>(preparado);

    // The CSV may overwrite neither the exercise nor a result.
    std::vector<std::string> entradas = opcoes.Arquivos;
    entradas.push_back(*opcoes.Corrigir);
    std::optional<TSaidaNomeada> csv;
    if (opcoes.Csv) {
        // Opened before any result is graded, so that a refused output name ends the run before
        // that work.
        csv.emplace(*opcoes.Csv, Tr("o CSV"), entradas);
        if (!csv->Erro().empty()) {
            Avisa(csv->Erro());
            return kFalha;
        }
    }
    // The table moves to standard error when the CSV takes standard output, so that the two don't
    // mix.
    std::ostream& tabela = csv && csv->NaSaidaPadrao() ? std::cerr : std::cout;

    bool recusou = false;
    std::vector<TResultadoCorrigido> resultados;
    for (const std::string& arquivo : opcoes.Arquivos) {
        const std::string nome = TextoDoArgumento(arquivo);
        const auto resultado = LeArquivo(arquivo);
        TResultadoCorrigido corrigido;
        if (resultado) {
            corrigido = CorrigeResultado(exercicio, nome, *resultado);
        } else {
            corrigido.Arquivo = nome;
            corrigido.Erro = Tr("não foi possível lê-lo");
        }
        if (!corrigido.Erro.empty()) {
            Avisa(Formata(Tr("resultado '%1' recusado: %2"), nome, corrigido.Erro));
            recusou = true;
        }
        // Refused and unreadable results are kept too, with Erro set, so the table and the CSV are
        // given one entry for each file named.
        resultados.push_back(std::move(corrigido));
    }
    // Printed before the CSV is written, so the grades are shown even when that write fails.
    tabela << TabelaDaTurma(exercicio, resultados) << std::flush;
    if (csv) {
        csv->Saida() << CsvDaTurma(exercicio, resultados);
        // A failed write outranks a refused result: with both, the status is 1, not 2.
        if (!csv->Conclui()) return kFalhaDeGravacao;
    }
    return recusou ? kFalha : 0;
}

}  // namespace tardomil
