// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/texto_resumo.h"

#include "relatos/desfecho.h"
#include "relatos/formato_numeros.h"
#include "relatos/intervalo_wilson.h"
#include "relatos/tabela_texto.h"

namespace tardomil {

namespace {

constexpr ResultadoPartida kDesfechosMostrados[] = {ResultadoPartida::Gol,   ResultadoPartida::Defesa,
                                                    ResultadoPartida::Tempo, ResultadoPartida::Parada,
                                                    ResultadoPartida::Erro,  ResultadoPartida::Invalida};

// "412 (41,2%)"
std::string ContagemEParte(int64_t parte, int64_t todo) {
    return std::to_string(parte) + " (" + Porcentagem(Fracao(parte, todo)) + ")";
}

std::string Desfechos(const std::vector<TResumoArquivo>& resumos) {
    // The goal rate's interval follows the goals.
    LinhaDeTabela cabecalho = {"arquivo", "partidas"};
    for (ResultadoPartida fim : kDesfechosMostrados) {
        cabecalho.emplace_back(PalavraDoDesfecho(fim));
        if (fim == ResultadoPartida::Gol) cabecalho.emplace_back("gol IC 95%");
    }
    std::vector<LinhaDeTabela> linhas = {cabecalho};
    for (const TResumoArquivo& r : resumos) {
        LinhaDeTabela linha = {r.Arquivo, std::to_string(r.Partidas())};
        for (ResultadoPartida fim : kDesfechosMostrados) {
            linha.push_back(ContagemEParte(r.Quantas(fim), r.Partidas()));
            if (fim != ResultadoPartida::Gol) continue;
            const TIntervalo gol = IntervaloDeWilson(r.Quantas(fim), r.Partidas());
            linha.push_back(Porcentagem(gol.Inferior) + " a " + Porcentagem(gol.Superior));
        }
        linhas.push_back(std::move(linha));
    }
    return TabelaAlinhada(linhas);
}

std::string Ciclos(const std::vector<TResumoArquivo>& resumos) {
    std::vector<LinhaDeTabela> linhas = {{"arquivo", "média", "mediana", "p95", "máx"}};
    for (const TResumoArquivo& r : resumos) {
        const TDistribuicao& d = r.CiclosPorPartida;
        linhas.push_back({r.Arquivo, Decimal(d.Media(), 1), Inteiro(d.Percentil(50)), Inteiro(d.Percentil(95)),
                          Inteiro(d.Maximo())});
    }
    return TabelaAlinhada(linhas);
}

std::string Escolhas(const std::vector<TResumoArquivo>& resumos) {
    std::vector<LinhaDeTabela> linhas = {{"arquivo", "buscas", "média", "p95", "máx", "no limite"}};
    for (const TResumoArquivo& r : resumos) {
        const TDistribuicao& d = r.EscolhasPorBusca;
        linhas.push_back({r.Arquivo, std::to_string(d.Quantos()), Decimal(d.Media(), 1), Inteiro(d.Percentil(95)),
                          Inteiro(d.Maximo()),
                          ContagemEParte(r.BuscasNoLimite, d.Quantos())});
    }
    return TabelaAlinhada(linhas);
}

// The collisions by kind follow their total, so that each row adds up twice.
std::string Planejador(const std::vector<TResumoArquivo>& resumos) {
    LinhaDeTabela cabecalho = {"arquivo", "planejador", "heurística", "colisões", "por partida"};
    for (const auto& [tipo, quantas] : TContagemColisoes().PorTipo()) cabecalho.emplace_back(tipo);
    std::vector<LinhaDeTabela> linhas = {cabecalho};
    for (const TResumoArquivo& r : resumos) {
        LinhaDeTabela linha = {r.Arquivo, std::string(NomeDoPlanejador(r.Variante.Planejador)),
                               std::string(NomeDaHeuristica(r.Variante.Heuristica)), std::to_string(r.Colisoes.Total()),
                               Decimal(Fracao(r.Colisoes.Total(), r.Partidas()), 2)};
        for (const auto& [tipo, quantas] : r.Colisoes.PorTipo()) linha.push_back(std::to_string(quantas));
        linhas.push_back(std::move(linha));
    }
    return TabelaAlinhada(linhas);
}

std::string Tempo(const std::vector<TResumoArquivo>& resumos) {
    std::vector<LinhaDeTabela> linhas = {{"arquivo", "segundos", "partidas/s"}};
    for (const TResumoArquivo& r : resumos) {
        const std::optional<double> porSegundo =
            r.Segundos > 0.0 ? std::optional(static_cast<double>(r.Partidas()) / r.Segundos) : std::nullopt;
        linhas.push_back({r.Arquivo, Decimal(r.Segundos, 2), Decimal(porSegundo, 1)});
    }
    return TabelaAlinhada(linhas);
}

}  // namespace

std::string AberturaDoResumo(int64_t partidas, int32_t tarefas, uint32_t semente) {
    return std::to_string(partidas) + (partidas == 1 ? " partida" : " partidas") + " por arquivo em " +
           std::to_string(tarefas) + (tarefas == 1 ? " tarefa" : " tarefas") + "; a partida k (de 0) usa a semente " +
           std::to_string(semente) + "+k: repita-a sozinha com --semente.\n";
}

std::string TextoDoResumo(const std::vector<TResumoArquivo>& resumos) {
    return "Desfechos\n" + Desfechos(resumos) + "\nCiclos por partida\n" + Ciclos(resumos) + "\nEscolhas por busca\n" +
           Escolhas(resumos) + "\nPlanejador e colisões\n" + Planejador(resumos) + "\nTempo de relógio\n" +
           Tempo(resumos);
}

}  // namespace tardomil
