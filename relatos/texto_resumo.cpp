// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/texto_resumo.h"

#include "relatos/desfecho.h"

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "relatos/formato_numeros.h"
#include "relatos/intervalo_wilson.h"
#include "relatos/tabela_texto.h"
#include "world/enumeracao.h"

namespace tardomil {

namespace {

// Builds the text summary of batches of matches: an opening line and five titled tables with one
// row per batch. Each table's function names its columns and hands TabelaPorLote a lambda that
// turns one batch into cells. TabelaPorLote puts the file and the swept values in front and leaves
// the layout to TabelaAlinhada. Headers and cells are matched by position alone, so a column added
// to one must be added to the other. The outcomes below drive both sides of their table, so their
// order here is the order of its columns.
constexpr ResultadoPartida kDesfechosMostrados[] = {ResultadoPartida::Gol,   ResultadoPartida::Defesa,
                                                    ResultadoPartida::Tempo, ResultadoPartida::Parada,
                                                    ResultadoPartida::Erro,  ResultadoPartida::Invalida};

// "412 (41,2%)"
std::string ContagemEParte(int64_t parte, int64_t todo) {
    return std::to_string(parte) + " (" + Porcentagem(Fracao(parte, todo)) + ")";
}

std::string Desfechos(const std::vector<TResumoArquivo>& resumos) {
    // The goal rate's interval follows the goals.
    LinhaDeTabela colunas = {"partidas"};
    for (ResultadoPartida fim : kDesfechosMostrados) {
        colunas.emplace_back(PalavraDoDesfecho(fim));
        if (fim == ResultadoPartida::Gol) colunas.emplace_back("gol IC 95%");
    }
    return TabelaPorLote(resumos, colunas, [](const TResumoArquivo& r) {
        LinhaDeTabela linha = {std::to_string(r.Partidas())};
        for (ResultadoPartida fim : kDesfechosMostrados) {
            linha.push_back(ContagemEParte(r.Quantas(fim), r.Partidas()));
            // Only the goals get a second cell, in the place where the header loop put the
            // interval's column. An interval for another outcome needs both conditions changed.
            if (fim != ResultadoPartida::Gol) continue;
            const TIntervalo gol = IntervaloDeWilson(r.Quantas(fim), r.Partidas());
            linha.push_back(Formata(Tr("%1 a %2"), Porcentagem(gol.Inferior), Porcentagem(gol.Superior)));
        }
        return linha;
    });
}

std::string Ciclos(const std::vector<TResumoArquivo>& resumos) {
    // The column words go in untranslated, since TabelaPorLote passes each one through Tr.
    return TabelaPorLote(resumos, {"média", "mediana", "p95", "máx"}, [](const TResumoArquivo& r) {
        const TDistribuicao& d = r.CiclosPorPartida;
        return LinhaDeTabela{Decimal(d.Media(), 1), Inteiro(d.Percentil(50)), Inteiro(d.Percentil(95)),
                             Inteiro(d.Maximo())};
    });
}

std::string Escolhas(const std::vector<TResumoArquivo>& resumos) {
    return TabelaPorLote(resumos, {"buscas", "média", "p95", "máx", "no limite"}, [](const TResumoArquivo& r) {
        const TDistribuicao& d = r.EscolhasPorBusca;
        // The share at the limit is taken over the values in this distribution, the same count
        // shown under "buscas", and not over the matches.
        return LinhaDeTabela{std::to_string(d.Quantos()), Decimal(d.Media(), 1), Inteiro(d.Percentil(95)),
                             Inteiro(d.Maximo()), ContagemEParte(r.BuscasNoLimite, d.Quantos())};
    });
}

// The collisions by kind follow their total, so that each row adds up twice.
std::string Planejador(const std::vector<TResumoArquivo>& resumos) {
    LinhaDeTabela colunas = {"planejador", "heurística", "colisões", "por partida"};
    // The kinds' names come from an empty counter, so the headers do not depend on there being a
    // batch. They line up with the cells only while PorTipo gives the same kinds in the same order
    // whatever the counts.
    for (const auto& [tipo, quantas] : TContagemColisoes().PorTipo()) colunas.emplace_back(tipo);
    return TabelaPorLote(resumos, colunas, [](const TResumoArquivo& r) {
        LinhaDeTabela linha = {std::string(NomeDoPlanejador(r.Variante.Planejador)), NomeDaHeuristica(r.Variante),
                               std::to_string(r.Colisoes.Total()),
                               Decimal(Fracao(r.Colisoes.Total(), r.Partidas()), 2)};
        for (const auto& [tipo, quantas] : r.Colisoes.PorTipo()) linha.push_back(std::to_string(quantas));
        return linha;
    });
}

std::string Tempo(const std::vector<TResumoArquivo>& resumos) {
    return TabelaPorLote(resumos, {"segundos", "partidas/s"}, [](const TResumoArquivo& r) {
        // A batch with no measured time has no rate, and nullopt says so instead of a division by
        // zero. With time, 500 matches in 4 seconds give 125.
        const std::optional<double> porSegundo =
            r.Segundos > 0.0 ? std::optional(static_cast<double>(r.Partidas()) / r.Segundos) : std::nullopt;
        return LinhaDeTabela{Decimal(r.Segundos, 2), Decimal(porSegundo, 1)};
    });
}

}  // namespace

std::string TabelaPorLote(const std::vector<TResumoArquivo>& resumos, const LinhaDeTabela& colunas,
                          const std::function<LinhaDeTabela(const TResumoArquivo&)>& celulas) {
    LinhaDeTabela cabecalho = {std::string(Tr("arquivo"))};
    // The swept options' names are read from the first batch alone, so every batch must carry the
    // same options in the same order, or values land under the wrong header. With no batches the
    // table is just its header row, without these columns.
    if (!resumos.empty())
        for (const auto& [nome, valor] : resumos.front().Varridos) cabecalho.push_back(nome);
    for (const std::string& coluna : colunas) cabecalho.emplace_back(Tr(coluna));
    std::vector<LinhaDeTabela> linhas = {cabecalho};
    for (const TResumoArquivo& r : resumos) {
        LinhaDeTabela linha = {r.Arquivo};
        for (const auto& [nome, valor] : r.Varridos) linha.push_back(valor);
        // celulas must give one cell for each entry of colunas, in that order; the count is not
        // checked here.
        const LinhaDeTabela resto = celulas(r);
        linha.insert(linha.end(), resto.begin(), resto.end());
        linhas.push_back(std::move(linha));
    }
    return TabelaAlinhada(linhas);
}

std::string AberturaDoResumo(int64_t partidas, int32_t tarefas, uint32_t semente,
                             const std::vector<std::string_view>& varridas, size_t combinacoes) {
    // combinacoes matters only when some option was swept. Singular and plural are whole phrases
    // passed to Tr, so that a translation need not build one from the other.
    const std::string porLote =
        varridas.empty()
            ? std::string(Tr("por arquivo"))
            : Formata(Tr("por arquivo e por combinação de %1 (%2)"), Enumera(varridas, Tr("e")),
                      Formata(combinacoes == 1 ? Tr("%1 combinação") : Tr("%1 combinações"), combinacoes));
    // The text leaves the sum to the reader: with a first seed of 100, match 3 is the one replayed
    // with --semente 103.
    return Formata(Tr("%1 %2 em %3; a partida k (de 0) usa a semente %4+k: repita-a sozinha com --semente."),
                   Formata(partidas == 1 ? Tr("%1 partida") : Tr("%1 partidas"), partidas), porLote,
                   Formata(tarefas == 1 ? Tr("%1 tarefa") : Tr("%1 tarefas"), tarefas), semente) +
           '\n';
}

std::string TextoDoResumo(const std::vector<TResumoArquivo>& resumos) {
    const std::pair<std::string_view, std::string> tabelas[] = {
        {Tr("Desfechos"), Desfechos(resumos)},
        {Tr("Ciclos por partida"), Ciclos(resumos)},
        {Tr("Escolhas por busca"), Escolhas(resumos)},
        {Tr("Planejador e colisões"), Planejador(resumos)},
        {Tr("Tempo de relógio"), Tempo(resumos)},
    };
    std::string texto;
    // The nested appends run from the inside out: a separator unless this is the first table, then
    // the title, a newline and the table. TabelaAlinhada ends each row with a newline, so the
    // separator shows as one blank line between tables.
    for (const auto& [titulo, tabela] : tabelas) ((((texto += texto.empty() ? "" : "\n") += titulo) += '\n') += tabela);
    return texto;
}

}  // namespace tardomil
