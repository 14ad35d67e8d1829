// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/correcao_turma.h"

#include <algorithm>

#include "exercicios/textos_exercicio.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "relatos/csv_partidas.h"
#include "relatos/tabela_texto.h"

namespace tardomil {

namespace {

// What the file says against what the grading found; empty when they agree.
std::string ConfereVeredictos(const TResultado& resultado, const TResultadoCorrigido& corrigido) {
    // Questoes must hold one entry per answer, in the same order, as CorrigeResultado builds it.
    // Single verdicts are compared before the totals, and the first disagreement is the one
    // reported.
    for (size_t i = 0; i < resultado.Respostas.size(); ++i) {
        const std::optional<bool>& diz = resultado.Respostas[i].Certa;
        // An unanswered question counts as not right: a file that marks it wrong agrees, one that
        // marks it right is refused. An answer without a verdict is not compared.
        const bool certa = corrigido.Questoes[i].value_or(false);
        if (diz && *diz != certa)
            return Formata(
                Tr(*diz ? "%1: marcada como certa, mas está errada: o resultado foi alterado depois de gravado"
                        : "%1: marcada como errada, mas está certa: o resultado foi alterado depois de "
                          "gravado"),
                "respostas[" + std::to_string(i) + "]");
    }
    if (resultado.Certas && *resultado.Certas != corrigido.Certas())
        return Formata(Tr("%1: o arquivo diz %2, e a correção dá %3: o resultado foi alterado depois de gravado"),
                       "certas", *resultado.Certas, corrigido.Certas());
    const size_t questoes = resultado.Respostas.size();
    if (resultado.Total && *resultado.Total != static_cast<int32_t>(questoes))
        return Formata(Tr(questoes == 1 ? "%1: o arquivo diz %2, mas o exercício tem %3 questão: o resultado foi "
                                          "alterado depois de gravado"
                                        : "%1: o arquivo diz %2, mas o exercício tem %3 questões: o resultado foi "
                                          "alterado depois de gravado"),
                       "total", *resultado.Total, questoes);
    return "";
}

// Unanswered and wrong get different marks here, though neither adds to the score.
std::string Marca(const std::optional<bool>& certa) {
    if (!certa) return "–";
    return *certa ? "✓" : "✗";
}

// The pointers lead into resultados, which must outlive them and not grow meanwhile. The order of
// the files is kept, and an empty Erro is the sole test for being graded.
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
    // A file that cannot be read keeps just its name on disk and the reason; Nome and Questoes
    // stay empty.
    if (auto* erro = std::get_if<std::string>(&lido)) {
        corrigido.Erro = std::move(*erro);
        return corrigido;
    }
    const TResultado& resultado = std::get<TResultado>(lido);
    corrigido.Nome = resultado.Nome;
    for (size_t i = 0; i < resultado.Respostas.size(); ++i) {
        const TResposta& resposta = resultado.Respostas[i].Resposta;
        // An unanswered question still takes its place as an empty entry, so that an index in
        // Questoes remains the question's index in the exercise.
        if (std::holds_alternative<std::monostate>(resposta))
            corrigido.Questoes.emplace_back();
        else
            corrigido.Questoes.emplace_back(exercicio.Corrige(static_cast<int32_t>(i), resposta).Certa);
    }
    // Comes last because it compares with the grading just made. On a mismatch Nome and Questoes
    // stay filled, so callers must look at Erro before using them, as Corrigidos does.
    corrigido.Erro = ConfereVeredictos(resultado, corrigido);
    return corrigido;
}

// The plural follows the total and not the right answers: "1 de 1 certa", but "1 de 10 certas".
std::string TextoDoPlacar(int32_t certas, int32_t total) {
    return Formata(Tr(total == 1 ? "%1 de %2 certa" : "%1 de %2 certas"), certas, total);
}

std::string TabelaDaTurma(const TExercicioPreparado& exercicio, const std::vector<TResultadoCorrigido>& resultados) {
    const int32_t total = exercicio.NumQuestoes();
    std::vector<LinhaDeTabela> linhas(
        1, {std::string(Tr("arquivo")), std::string(Tr("nome")), std::string(Tr("acertos"))});
    for (int32_t q = 1; q <= total; ++q) linhas[0].push_back(std::to_string(q));
    // Indexed below by a result's question, so the results must come from this same exercise: one
    // with more than total entries would write past the end.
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
    // The two empty cells stand under the name and the score, so that each count falls under its
    // question's column.
    LinhaDeTabela rodape = {std::string(Tr("certas por questão")), "", ""};
    for (const int32_t certas : certasPorQuestao) rodape.push_back(std::to_string(certas));
    linhas.push_back(std::move(rodape));
    // The first 12 characters are enough for a reader to tell exercises apart; the CSV carries the
    // whole hash.
    const std::string hash = exercicio.Hash().substr(0, 12);
    const std::string questoes = Contada(total, "%1 questão", "%1 questões");
    const std::string corrigidas =
        Contada(static_cast<int64_t>(corrigidos.size()), "%1 resultado corrigido", "%1 resultados corrigidos");
    // Refused files have no row in the table, so this count is their one trace: 5 results with 3
    // graded give 2, and with 0 the header leaves the phrase out.
    const size_t recusados = resultados.size() - corrigidos.size();
    const std::string cabecalho =
        recusados == 0 ? Formata(Tr("Exercício %1… (%2): %3."), hash, questoes, corrigidas)
                       : Formata(Tr("Exercício %1… (%2): %3, %4."), hash, questoes, corrigidas,
                                 Contada(static_cast<int64_t>(recusados), "%1 recusado", "%1 recusados"));
    return cabecalho + "\n" + TabelaAlinhada(linhas);
}

// The columns must match LinhaCsvDoResultado's: pass both the same comArquivo, and as questoes the
// size of the rows' Questoes.
std::string CabecalhoCsvDoResultado(int32_t questoes, bool comArquivo) {
    std::string cabecalho = comArquivo ? "arquivo," : "";
    cabecalho += "nome,exercicio,certas,total";
    for (int32_t q = 1; q <= questoes; ++q) cabecalho += ",q" + std::to_string(q);
    return cabecalho + "\n";
}

std::string LinhaCsvDoResultado(const TResultadoCorrigido& resultado, const std::string& exercicio, bool comArquivo) {
    std::string linha = comArquivo ? CampoCsv(resultado.Arquivo) + "," : "";
    // The exercise's text goes in without CampoCsv, so it must hold no comma, quote or line break;
    // a hexadecimal hash meets that.
    linha += CampoCsv(resultado.Nome) + "," + exercicio + "," + std::to_string(resultado.Certas()) + "," +
             std::to_string(resultado.Questoes.size());
    // The comma comes before the value, so an unanswered question leaves an empty field: right,
    // wrong, unanswered adds ",1,0,".
    for (const std::optional<bool>& certa : resultado.Questoes) linha += certa ? (*certa ? ",1" : ",0") : ",";
    return linha + "\n";
}

std::string CsvDaTurma(const TExercicioPreparado& exercicio, const std::vector<TResultadoCorrigido>& resultados) {
    std::string csv = CabecalhoCsvDoResultado(exercicio.NumQuestoes(), true);
    // Refused results are left out without a word here, unlike in the table's header.
    for (const TResultadoCorrigido* r : Corrigidos(resultados)) csv += LinhaCsvDoResultado(*r, exercicio.Hash(), true);
    return csv;
}

}  // namespace tardomil
