// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/correcao_turma.h"

#include <algorithm>

#include "inspecao/textos.h"
#include "relatos/csv_partidas.h"
#include "relatos/tabela_texto.h"

namespace tardomil {

namespace {

std::string Alterado(const std::string& onde, const std::string& oQue) {
    return onde + ": " + oQue + ": o resultado foi alterado depois de gravado";
}

// What the file says against what the grading found; empty when they agree.
std::string ConfereVeredictos(const TResultado& resultado, const TResultadoCorrigido& corrigido) {
    for (size_t i = 0; i < resultado.Respostas.size(); ++i) {
        const std::optional<bool>& diz = resultado.Respostas[i].Certa;
        const bool certa = corrigido.Questoes[i].value_or(false);
        if (diz && *diz != certa)
            return Alterado("respostas[" + std::to_string(i) + "]",
                            *diz ? "marcada como certa, mas está errada" : "marcada como errada, mas está certa");
    }
    if (resultado.Certas && *resultado.Certas != corrigido.Certas())
        return Alterado("certas", "o arquivo diz " + std::to_string(*resultado.Certas) + ", e a correção dá " +
                                      std::to_string(corrigido.Certas()));
    if (resultado.Total && *resultado.Total != static_cast<int32_t>(resultado.Respostas.size()))
        return Alterado("total", "o arquivo diz " + std::to_string(*resultado.Total) + ", mas o exercício tem " +
                                     std::to_string(resultado.Respostas.size()) + " questões");
    return "";
}

std::string Marca(const std::optional<bool>& certa) {
    if (!certa) return "–";
    return *certa ? "✓" : "✗";
}

std::vector<const TResultadoCorrigido*> Corrigidos(const std::vector<TResultadoCorrigido>& resultados) {
    std::vector<const TResultadoCorrigido*> corrigidos;
    for (const TResultadoCorrigido& r : resultados)
        if (r.Erro.empty()) corrigidos.push_back(&r);
    return corrigidos;
}

}  // namespace

int32_t TResultadoCorrigido::Certas() const {
    return static_cast<int32_t>(std::count_if(Questoes.begin(), Questoes.end(),
                                              [](const std::optional<bool>& c) { return c.value_or(false); }));
}

TResultadoCorrigido CorrigeResultado(const TExercicioPreparado& exercicio, std::string arquivo,
                                     std::string_view texto) {
    TResultadoCorrigido corrigido;
    corrigido.Arquivo = std::move(arquivo);
    auto lido = LeResultado(texto, exercicio);
    if (auto* erro = std::get_if<std::string>(&lido)) {
        corrigido.Erro = std::move(*erro);
        return corrigido;
    }
    const TResultado& resultado = std::get<TResultado>(lido);
    corrigido.Nome = resultado.Nome;
    for (size_t i = 0; i < resultado.Respostas.size(); ++i) {
        const TResposta& resposta = resultado.Respostas[i].Resposta;
        if (std::holds_alternative<std::monostate>(resposta))
            corrigido.Questoes.emplace_back();
        else
            corrigido.Questoes.emplace_back(exercicio.Corrige(static_cast<int32_t>(i), resposta).Certa);
    }
    corrigido.Erro = ConfereVeredictos(resultado, corrigido);
    return corrigido;
}

std::string TextoDoPlacar(int32_t certas, int32_t total) {
    return std::to_string(certas) + " de " + std::to_string(total) + (total == 1 ? " certa" : " certas");
}

std::string TabelaDaTurma(const TExercicioPreparado& exercicio, const std::vector<TResultadoCorrigido>& resultados) {
    const int32_t total = exercicio.NumQuestoes();
    std::vector<LinhaDeTabela> linhas(1, {"arquivo", "nome", "acertos"});
    for (int32_t q = 1; q <= total; ++q) linhas[0].push_back(std::to_string(q));
    std::vector<int32_t> certasPorQuestao(static_cast<size_t>(total), 0);
    const std::vector<const TResultadoCorrigido*> corrigidos = Corrigidos(resultados);
    for (const TResultadoCorrigido* r : corrigidos) {
        LinhaDeTabela linha = {r->Arquivo, r->Nome, TextoDoPlacar(r->Certas(), total)};
        for (size_t q = 0; q < r->Questoes.size(); ++q) {
            linha.push_back(Marca(r->Questoes[q]));
            if (r->Questoes[q].value_or(false)) ++certasPorQuestao[q];
        }
        linhas.push_back(std::move(linha));
    }
    LinhaDeTabela rodape = {"certas por questão", "", ""};
    for (const int32_t certas : certasPorQuestao) rodape.push_back(std::to_string(certas));
    linhas.push_back(std::move(rodape));
    std::string texto =
        "Exercício " + exercicio.Hash().substr(0, 12) + "… (" + Contagem(total, "questão", "questões") +
        "): " + Contagem(static_cast<int64_t>(corrigidos.size()), "resultado corrigido", "resultados corrigidos");
    if (const size_t recusados = resultados.size() - corrigidos.size(); recusados > 0)
        texto += ", " + Contagem(static_cast<int64_t>(recusados), "recusado", "recusados");
    return texto + ".\n" + TabelaAlinhada(linhas);
}

std::string CabecalhoCsvDoResultado(int32_t questoes, bool comArquivo) {
    std::string cabecalho = comArquivo ? "arquivo," : "";
    cabecalho += "nome,exercicio,certas,total";
    for (int32_t q = 1; q <= questoes; ++q) cabecalho += ",q" + std::to_string(q);
    return cabecalho + "\n";
}

std::string LinhaCsvDoResultado(const TResultadoCorrigido& resultado, const std::string& exercicio, bool comArquivo) {
    std::string linha = comArquivo ? CampoCsv(resultado.Arquivo) + "," : "";
    linha += CampoCsv(resultado.Nome) + "," + exercicio + "," + std::to_string(resultado.Certas()) + "," +
             std::to_string(resultado.Questoes.size());
    for (const std::optional<bool>& certa : resultado.Questoes) linha += certa ? (*certa ? ",1" : ",0") : ",";
    return linha + "\n";
}

std::string CsvDaTurma(const TExercicioPreparado& exercicio, const std::vector<TResultadoCorrigido>& resultados) {
    std::string csv = CabecalhoCsvDoResultado(exercicio.NumQuestoes(), true);
    for (const TResultadoCorrigido* r : Corrigidos(resultados)) csv += LinhaCsvDoResultado(*r, exercicio.Hash(), true);
    return csv;
}

}  // namespace tardomil
