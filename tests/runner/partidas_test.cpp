// SPDX-License-Identifier: GPL-3.0-or-later
// Many matches on several threads: the result is that of the matches alone, not of
// the threads or of the order in which they finish.
#include "runner/partidas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "relatos/csv_partidas.h"
#include "runner/coleta_partidas.h"
#include "runner/em_paralelo.h"
#include "runner/simulador.h"
#include "world/texto_configuracao.h"

using namespace tardomil;

namespace {

// The worked example: the random opponents make every seed a match of its own.
const std::vector<std::string> kExemplo = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};

// No seed is set in these options: the tests hand it to JogaPartidasDoArquivo or JogaEMede as an
// argument.
OpcoesSimulador Aleatorios(int64_t partidas) {
    OpcoesSimulador opcoes;
    opcoes.Caixas[Caixa::CBAdversario] = true;
    opcoes.Partidas = partidas;
    return opcoes;
}

TOrigemDoLote Origem(std::string arquivo) {
    TOrigemDoLote origem;
    origem.Arquivo = std::move(arquivo);
    return origem;
}

struct Jogadas {
    std::string csv;
    TResumoArquivo resumo;
};

// Each call writes to a stream of its own, so the rows of two calls never mix. The stream is read
// only after JogaPartidasDoArquivo has returned, when the rows of all the threads are in it.
Jogadas Joga(const OpcoesSimulador& opcoes, uint32_t semente, int32_t tarefas) {
    std::ostringstream csv;
    SaidasDasPartidas saidas;
    saidas.Csv = &csv;
    Jogadas j;
    j.resumo = JogaPartidasDoArquivo(opcoes, Origem("exemplo.txt"), kExemplo, semente, tarefas, saidas);
    j.csv = csv.str();
    return j;
}

TEST(ParaCadaIndice, CadaIndiceUmaVezQualquerQueSejaONumeroDeTarefas) {
    // More indices than threads, more threads than indices, one of each, and no index at all,
    // where the callback must not run once.
    for (const auto& [quantos, tarefas] : std::vector<std::pair<int64_t, int32_t>>{{100, 3}, {2, 8}, {1, 1}, {0, 2}}) {
        std::mutex trava;
        // A multiset, because a set would hide an index that was handed out twice. The callback
        // runs on several threads, so each insertion holds the lock.
        std::multiset<int64_t> vistos;
        ParaCadaIndice(quantos, tarefas, [&](int64_t k) {
            const std::lock_guard travado(trava);
            vistos.insert(k);
        });
        std::multiset<int64_t> esperados;
        for (int64_t k = 0; k < quantos; ++k) esperados.insert(k);
        EXPECT_EQ(vistos, esperados) << quantos << " on " << tarefas;
    }
}

TEST(ColetaPartidas, LinhasAdiantadasEsperamAsAnteriores) {
    TResumoArquivo resumo;
    resumo.Arquivo = "c.txt";
    std::ostringstream csv;
    const TOrigemDoLote origem = Origem("c.txt");
    // The collector writes into this summary and this stream, which is why the checks below read
    // them directly.
    TColetaPartidas coleta(resumo, origem, &csv);
    TMedidaPartida gol, tempo;
    gol.Fim = ResultadoPartida::Gol;
    tempo.Fim = ResultadoPartida::Tempo;

    // The rows come in the order 2, 1, 0, with seeds 12, 11, 10. The first two are held back, and
    // row 0 then releases all three in index order.
    coleta.Anota(2, 12, tempo);
    coleta.Anota(1, 11, gol);
    EXPECT_EQ(csv.str(), "") << "row 0 has not come yet";
    coleta.Anota(0, 10, gol);
    EXPECT_EQ(csv.str(), LinhaCsv(origem, 0, 10, gol) + LinhaCsv(origem, 1, 11, gol) + LinhaCsv(origem, 2, 12, tempo));
    EXPECT_EQ(coleta.Feitas(), 3);
    EXPECT_EQ(resumo.Quantas(ResultadoPartida::Gol), 2);
    EXPECT_EQ(resumo.Quantas(ResultadoPartida::Tempo), 1);
}

TEST(Partidas, UmaTarefaOuTresDaoOMesmoCsvEOMesmoResumo) {
    const OpcoesSimulador opcoes = Aleatorios(24);
    // The same 24 matches, from seed 500 on, first on one thread and then on three.
    const Jogadas uma = Joga(opcoes, 500, 1);
    const Jogadas tres = Joga(opcoes, 500, 3);
    EXPECT_EQ(uma.csv, tres.csv);
    EXPECT_EQ(uma.resumo.Desfechos, tres.resumo.Desfechos);
    EXPECT_EQ(uma.resumo.CiclosPorPartida.Soma(), tres.resumo.CiclosPorPartida.Soma());
    EXPECT_EQ(uma.resumo.EscolhasPorBusca.Quantos(), tres.resumo.EscolhasPorBusca.Quantos());
    EXPECT_EQ(uma.resumo.EscolhasPorBusca.Soma(), tres.resumo.EscolhasPorBusca.Soma());
    EXPECT_EQ(uma.resumo.EscolhasPorBusca.Percentil(95), tres.resumo.EscolhasPorBusca.Percentil(95));
    EXPECT_EQ(uma.resumo.BuscasNoLimite, tres.resumo.BuscasNoLimite);

    // The seeds do tell the matches apart, so equal rows are no accident.
    const std::vector<std::string> linhas = DivideLinhas(uma.csv);
    ASSERT_EQ(linhas.size(), 24u);
    EXPECT_GT(std::set<std::string>(linhas.begin(), linhas.end()).size(), 12u);
}

TEST(Partidas, LinhaKEAPartidaJogadaSozinhaComASementeSMaisK) {
    // The seed of row k is the first seed plus k: row 4 must equal the match played alone with
    // seed 904, even though two threads shared the batch.
    const OpcoesSimulador opcoes = Aleatorios(6);
    const std::vector<std::string> linhas = DivideLinhas(Joga(opcoes, 900, 2).csv);
    ASSERT_EQ(linhas.size(), 6u);
    for (int64_t k = 0; k < 6; ++k) {
        const uint32_t semente = 900 + static_cast<uint32_t>(k);
        const TMedidaPartida sozinha = JogaEMede(opcoes, kExemplo, semente);
        // The lone match's row goes through DivideLinhas as well, so both sides are compared
        // without their line end.
        EXPECT_EQ(linhas[static_cast<size_t>(k)],
                  DivideLinhas(LinhaCsv(Origem("exemplo.txt"), k, semente, sozinha))[0]);
    }
}

TEST(Partidas, ResumoContaCadaPartidaECadaBusca) {
    OpcoesSimulador opcoes;
    opcoes.Partidas = 5;
    opcoes.Timeout = "3";
    // An opponent on the ball's only kick position: every search runs to the bound.
    const std::vector<std::string> bloqueado = {"1", "3 7", "10 7", "0 0", "20 5 5", "9 7 0 0"};
    // Five matches of three cycles make 15 searches. With no way to the kick position each search
    // stops at 40 picks, hence a median of 40 and 15 searches at the limit, and time ends every
    // match.
    opcoes.LimiteBusca = 40;
    const TResumoArquivo r = JogaPartidasDoArquivo(opcoes, Origem("b.txt"), bloqueado, 0, 2);
    EXPECT_EQ(r.Partidas(), 5);
    EXPECT_EQ(r.Quantas(ResultadoPartida::Tempo), 5);
    EXPECT_EQ(r.CiclosPorPartida.Maximo(), 3);
    EXPECT_EQ(r.EscolhasPorBusca.Quantos(), 15);
    EXPECT_EQ(r.EscolhasPorBusca.Percentil(50), 40);
    EXPECT_EQ(r.BuscasNoLimite, 15);
    EXPECT_GT(r.Segundos, 0.0);
}

TEST(Partidas, SementeDaPartidaDaAVoltaComoORelogio) {
    EXPECT_EQ(SementeDaPartida(7, 0), 7u);
    EXPECT_EQ(SementeDaPartida(7, 5), 12u);
    // The sum wraps modulo 2^32: 4294967295 + 1 gives 0, and 4294967290 + 999999999 = 5294967289,
    // less 4294967296, gives 999999993.
    EXPECT_EQ(SementeDaPartida(4294967295u, 1), 0u);
    EXPECT_EQ(SementeDaPartida(4294967290u, 999'999'999), 999'999'993u);
}

}  // namespace
