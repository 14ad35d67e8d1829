// SPDX-License-Identifier: GPL-3.0-or-later
// The trace (--traco) as tools read it: parsed back and checked against the event
// log of the same run and against the rules of the search.
#include "relatos/traco_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "relatos/csv_partidas.h"
#include "relatos/relato_eventos.h"
#include "relatos/relato_legivel.h"
#include "runner/leitura_cenario.h"
#include "runner/simulador.h"
#include "world/texto_configuracao.h"

using namespace tardomil;
using nlohmann::json;

namespace {

using Linhas = std::vector<std::string>;

// The README's worked example: the robot walks around two opponents and scores.
const Linhas ExemploResolvido = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};

// Two accounts of one and the same match, so that a test can check one against the other.
struct Execucao {
    json traco;
    Linhas eventos;
};

// The trace has to follow the record before the match starts. The match itself runs as an argument
// of Termina, so it is over by the time the trace is closed.
Execucao Executa(const Linhas& cenario, OpcoesSimulador opcoes = {}) {
    if (!opcoes.Semente) opcoes.Semente = 0;
    std::ostringstream eventos;
    std::ostringstream texto;
    TRelatoEventos relato(eventos);
    TRegistroPartida registro;
    TTracoJson traco(texto);
    traco.Acompanha(registro);
    traco.Termina(registro, ExecutaCenario(opcoes, cenario, relato, &registro));
    // json::parse throws on malformed text, so each test that comes through here also checks that
    // the trace is valid JSON.
    return {json::parse(texto.str()), DivideLinhas(eventos.str())};
}

// "busca N X,Y X,Y ..." as the trace would give it: N, and the route or null.
std::pair<int, json> LinhaDeBusca(const std::string& linha) {
    // The first six characters are "busca ". What follows is the count and then the cells, split
    // at blanks.
    std::istringstream campos(linha.substr(6));
    int escolhas = 0;
    campos >> escolhas;
    json rota = json::array();
    for (std::string celula; campos >> celula;) {
        // A search without a route is null and not an empty array, as in the trace, so the two can
        // be compared directly.
        if (celula == "nenhuma") return {escolhas, nullptr};
        const auto virgula = celula.find(',');
        // "9,7" becomes the array [9,7], the form in which the trace writes a cell.
        rota.push_back({std::stoi(celula.substr(0, virgula)), std::stoi(celula.substr(virgula + 1))});
    }
    return {escolhas, rota};
}

TEST(Traco, ExemploResolvidoTemUmCicloPorLinhaDeBuscaNaMesmaOrdem) {
    const Execucao e = Executa(ExemploResolvido);
    Linhas buscas;
    for (const auto& linha : e.eventos)
        if (linha.rfind("busca ", 0) == 0) buscas.push_back(linha);
    const json& ciclos = e.traco.at("ciclos");
    // The loop below uses one index for both lists, so unequal lengths have to stop the test here.
    ASSERT_EQ(ciclos.size(), buscas.size());
    ASSERT_GT(ciclos.size(), 1u);
    for (size_t i = 0; i < buscas.size(); ++i) {
        SCOPED_TRACE(buscas[i]);
        const auto [escolhas, rota] = LinhaDeBusca(buscas[i]);
        const json& busca = ciclos[i].at("busca");
        EXPECT_EQ(busca.at("escolhas"), escolhas);
        // The trace lists every pick of the search, so the length of the list must agree with the
        // count in the event log.
        EXPECT_EQ(busca.at("escolhidos").size(), static_cast<size_t>(escolhas));
        EXPECT_EQ(busca.at("rota"), rota);
        EXPECT_EQ(busca.at("resultado"), rota.is_null() ? "limite" : "rota");
    }
    EXPECT_EQ(e.traco.at("fim"), "gol");
    EXPECT_EQ(e.eventos.back(), "fim gol");
}

TEST(Traco, PrimeiraEscolhaEhACelulaDoRoboComGZeroEFSempreGMaisH) {
    const json ciclos = Executa(ExemploResolvido).traco.at("ciclos");
    const json& primeiro = ciclos.at(0);
    EXPECT_EQ(primeiro.at("ciclo"), 1);
    EXPECT_EQ(primeiro.at("voo"), false);
    EXPECT_EQ(primeiro.at("robo"), json({3, 7}));
    EXPECT_EQ(primeiro.at("bola"), json({10, 7}));
    EXPECT_EQ(primeiro.at("adversarios"), json({{15, 3, 0, 1}, {15, 11, 0, -1}}));
    // The inner and outer arrays are spelled out because braces around a single element may be
    // taken as that element itself instead of an array holding it.
    EXPECT_EQ(primeiro.at("alvos"), json::array({json::array({9, 7})}));
    // The search starts from the robot's cell (3, 7) at no cost, and this is the only pick without
    // a parent.
    const json& inicio = primeiro.at("busca").at("escolhidos").at(0);
    EXPECT_EQ(inicio.at("x"), 3);
    EXPECT_EQ(inicio.at("y"), 7);
    EXPECT_EQ(inicio.at("g"), 0);
    EXPECT_TRUE(inicio.at("pai").is_null());

    for (const json& ciclo : ciclos) {
        const json& escolhidos = ciclo.at("busca").at("escolhidos");
        for (size_t i = 0; i < escolhidos.size(); ++i) {
            const json& escolha = escolhidos[i];
            // With the default heuristic G and H are whole numbers, so the sum can be checked
            // exactly.
            EXPECT_EQ(escolha.at("f"), escolha.at("g").get<int64_t>() + escolha.at("h").get<int64_t>());
            if (i == 0) continue;
            // Every other pick hangs from an earlier one, one step before it.
            const auto pai = escolha.at("pai").get<size_t>();
            // "pai" is an index into this same list. It is checked before it is used, and being
            // smaller than i it also rules out a loop of parents.
            ASSERT_LT(pai, i);
            EXPECT_EQ(escolhidos[pai].at("g").get<int64_t>() + 1, escolha.at("g").get<int64_t>());
        }
    }
}

// An expression's H is a number of thousandths: the trace writes it with up to three
// decimals, and a whole H or F as an integer, as the named heuristics always wrote it.
TEST(Traco, HDeUmaExpressaoComAteTresCasasEInteiroQuandoInteiro) {
    OpcoesSimulador opcoes;
    // DefineHeuristica returns something that tests false when it accepts the expression, so a
    // true result would be a refusal.
    ASSERT_FALSE(DefineHeuristica(opcoes.Variante, "adx / 3"));
    const json escolhidos = Executa(ExemploResolvido, opcoes).traco.at("ciclos").at(0).at("busca").at("escolhidos");
    EXPECT_TRUE(escolhidos.at(0).at("h").is_number_integer());
    // The robot is in column 3 and the kick position in column 9, so adx is 6 and H is 6 / 3 = 2,
    // which must be written without decimals.
    EXPECT_EQ(escolhidos.at(0).at("h"), 2);
    bool fracionario = false;
    for (const json& escolha : escolhidos) {
        const double h = escolha.at("h").get<double>();
        const double milesimos = h * 1000;
        // H times 1000 must be a whole number: 1.667 gives 1667, while an H with more decimals
        // would leave a remainder.
        EXPECT_NEAR(milesimos, std::round(milesimos), 1e-6) << escolha.dump();
        // The JSON type must match the value. For 2 the thousandths are 2000, equal to 2 * 1000,
        // so an integer is due; for 1.667 they are 1667 against 2 * 1000, so it is not.
        EXPECT_EQ(escolha.at("h").is_number_integer(), std::round(milesimos) == std::round(h) * 1000) << escolha.dump();
        EXPECT_NEAR(escolha.at("f").get<double>(), escolha.at("g").get<double>() + h, 1e-9);
        fracionario |= !escolha.at("h").is_number_integer();
    }
    // Without at least one fractional H the checks above would have passed on whole numbers alone.
    EXPECT_TRUE(fracionario);
    // The text itself: 1.667, not 1.6666666666666667 nor 1.667000001.
    EXPECT_NE(escolhidos.dump().find("\"h\":1.667,"), std::string::npos);
}

// A move that no rule refused is a repeat exactly when its state (cell, G) was
// already held.
TEST(Traco, RepetidoSoQuandoOEstadoJaEraMantido) {
    int repetidos = 0;
    const json ciclos = Executa(ExemploResolvido).traco.at("ciclos");
    for (const json& ciclo : ciclos) {
        const json& escolhidos = ciclo.at("busca").at("escolhidos");
        // Every search starts afresh, holding only the robot's cell at G 0.
        std::set<std::tuple<int, int, int>> mantidos{{escolhidos.at(0).at("x"), escolhidos.at(0).at("y"), 0}};
        for (const json& escolha : escolhidos) {
            // A candidate lies one step after the pick it comes from. Since G is part of the
            // state, the same cell reached at another G is not a repeat.
            const int g = escolha.at("g").get<int>() + 1;
            for (const json& candidato : escolha.at("candidatos")) {
                const std::tuple<int, int, int> estado{candidato.at("x"), candidato.at("y"), g};
                const std::string destino = candidato.at("destino");
                // Refused candidates and the goal itself say nothing about repeats, so they are
                // passed over.
                if (destino != "novo" && destino != "repetido") continue;
                EXPECT_EQ(destino == "repetido", mantidos.contains(estado)) << candidato;
                repetidos += destino == "repetido";
                // Only after the check above: inserted earlier, a new state would find itself
                // already held and look like a repeat.
                if (destino == "novo") mantidos.insert(estado);
            }
        }
    }
    // Keeps the test from passing on a match in which no state was ever reached twice.
    EXPECT_GT(repetidos, 0);
}

// What the trace says of one candidate of the first search's first pick.
struct CasoDeDestino {
    // This becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, and must differ from case to case.
    const char* nome;
    Linhas cenario;
    json celula;
    const char* destino;
    // The same verdict as an enum value, from which the expected text of "motivo" is taken;
    // destino is the word written in the trace.
    DestinoCandidato enumerado;

    friend void PrintTo(const CasoDeDestino& caso, std::ostream* saida) { *saida << caso.nome; }
};

class DestinosNoTraco : public testing::TestWithParam<CasoDeDestino> {};

TEST_P(DestinosNoTraco, CadaCandidatoComSeuMotivo) {
    const CasoDeDestino& caso = GetParam();
    // Copied by value: at() returns a reference into the result of Executa, which is gone at the
    // end of this statement.
    const json inicio = Executa(caso.cenario).traco.at("ciclos").at(0).at("busca").at("escolhidos").at(0);
    // Points into inicio, so it is valid for the rest of the test. It stays null when the cell is
    // not among the candidates.
    const json* achado = nullptr;
    for (const json& candidato : inicio.at("candidatos"))
        if (json({candidato.at("x"), candidato.at("y")}) == caso.celula) achado = &candidato;
    ASSERT_NE(achado, nullptr) << inicio;
    EXPECT_EQ(achado->at("destino"), caso.destino);
    // A candidate that the search takes on has a null "motivo"; one that it refuses carries the
    // text for its reason.
    const bool mantido = caso.enumerado == DestinoCandidato::Novo || caso.enumerado == DestinoCandidato::Objetivo;
    const json motivo = mantido ? json(nullptr) : json(std::string(TextoDoDestino(caso.enumerado)));
    EXPECT_EQ(achado->at("motivo"), motivo);
}

// Robot (5, 5) with an opponent on (6, 5) stepping left: staying is refused because
// the opponent arrives there, stepping right because the two would exchange cells.
const Linhas Cruzam = {"1", "5 5", "10 7", "0 0", "20 5 5", "6 5 -1 0"};
// Robot above the ball, on no kick position; and robot on a kick position beside it.
const Linhas AcimaDaBola = {"0", "10 6", "10 7", "0 0", "20 5 5"};
// From here the ball's cell (10, 7) is the goal of the search, while from (10, 6) above it the
// same cell is refused as the ball.
const Linhas NaPosicaoDeChute = {"0", "9 7", "10 7", "0 0", "20 5 5"};

INSTANTIATE_TEST_SUITE_P(
    Traco, DestinosNoTraco,
    testing::Values(CasoDeDestino{"Chegada", Cruzam, {5, 5}, "chegada", DestinoCandidato::RecusaChegada},
                    CasoDeDestino{"Cruzamento", Cruzam, {6, 5}, "cruzamento", DestinoCandidato::RecusaCruzamento},
                    CasoDeDestino{"Diagonal", Cruzam, {6, 6}, "novo", DestinoCandidato::Novo},
                    CasoDeDestino{"Bola", AcimaDaBola, {10, 7}, "bola", DestinoCandidato::RecusaBola},
                    CasoDeDestino{"Objetivo", NaPosicaoDeChute, {10, 7}, "objetivo", DestinoCandidato::Objetivo}),
    [](const testing::TestParamInfo<CasoDeDestino>& caso) { return std::string(caso.param.nome); });

TEST(Traco, BuscasDoVooMarcadasNoCicloDoChute) {
    const json ciclos = Executa({"0", "8 7", "10 7", "0 0", "20 5 5"}).traco.at("ciclos");
    // One search before the kick and five during the ball's flight. The flight belongs to the
    // cycle of the kick, so all six carry the number 1 and only "voo" tells them apart.
    ASSERT_EQ(ciclos.size(), 6u);
    for (size_t i = 0; i < ciclos.size(); ++i) {
        EXPECT_EQ(ciclos[i].at("ciclo"), 1);
        EXPECT_EQ(ciclos[i].at("voo"), i > 0);
    }
    EXPECT_EQ(ciclos[0].at("passo"), json({9, 7}));
    // The step took the robot from (8, 7) to the kick position (9, 7), and the first search of the
    // flight starts from there.
    EXPECT_EQ(ciclos[1].at("robo"), json({9, 7}));
    EXPECT_EQ(ciclos[1].at("objetivo"), json({12, 7})) << "the ball's next cell";
}

// A wall of opponents walks left toward the robot; planned around as standing walls,
// a step meets it, and the trace names the cell of each such step.
TEST(Traco, ColisoesDeCadaPassoComSuasCelulas) {
    Linhas parede = {"15", "3 7", "12 7", "0 0", "20 5 5"};
    // One opponent in each of the rows 0 to 14 of column 6, all stepping left. That makes 15, the
    // count on the scenario's first line.
    for (int y = 0; y < 15; ++y) parede.push_back("6 " + std::to_string(y) + " -1 0");
    OpcoesSimulador opcoes;
    opcoes.Variante.Planejador = TipoPlanejador::SemTempo;
    const json ciclos = Executa(parede, opcoes).traco.at("ciclos");
    int colisoes = 0;
    for (const json& ciclo : ciclos) {
        for (const json& c : ciclo.at("colisoes")) {
            ++colisoes;
            EXPECT_EQ(json({c.at("x"), c.at("y")}), ciclo.at("passo")) << "the robot's cell after the step";
            // The opponents are recorded as they stood before the step, as x, y and the two parts
            // of their move. One at (6, 7) moving (-1, 0) arrives at (5, 7): a robot that stepped
            // onto (5, 7) was met by arrival, while one that went from (5, 7) to (6, 7) exchanged
            // cells with it.
            const json& antes = ciclo.at("adversarios").at(c.at("adversario").get<size_t>());
            EXPECT_EQ(c.at("tipo"), json({antes[0].get<int>() + antes[2].get<int>(),
                                          antes[1].get<int>() + antes[3].get<int>()}) == ciclo.at("passo")
                                        ? "chegada"
                                        : "cruzamento");
        }
    }
    // With no collision at all the checks in the loop would never have run.
    EXPECT_GT(colisoes, 0);
    // Held, not looped over in place: the run's result would end before the loop.
    const json comTempo = Executa(parede).traco.at("ciclos");
    // The default planner, given the same wall, must come through without a single collision, so
    // the ones above belong to the planner that ignores time.
    for (const json& ciclo : comTempo) EXPECT_EQ(ciclo.at("colisoes"), json::array());
}

// Random opponents against a planner without time: the robot is met on route steps
// and in the ball's flight. Each kind is counted alike in the trace's entries, its
// tally and the CSV row of the same match.
TEST(Traco, ColisoesPorTipoIguaisNoTracoENoCsv) {
    OpcoesSimulador opcoes;
    opcoes.Caixas[Caixa::CBAdversario] = true;
    opcoes.Variante.Planejador = TipoPlanejador::SemTempo;
    // The counts expected below hold for this seed's match. Another seed would move the opponents
    // differently.
    opcoes.Semente = 160;
    const auto atacantes = LeArquivoDeCenario(TARDOMIL_EXEMPLOS "/adversarios_atacantes.txt");
    ASSERT_TRUE(atacantes);
    const json traco = Executa(*atacantes, opcoes).traco;
    std::map<std::string, int64_t> nasEntradas;
    for (const json& ciclo : traco.at("ciclos"))
        for (const json& c : ciclo.at("colisoes")) {
            // Each collision is counted under its phase, its kind and the total, so the phases and
            // the kinds each add up to the total.
            ++nasEntradas[c.at("passo")];
            ++nasEntradas[c.at("tipo")];
            ++nasEntradas["total"];
        }
    const json& contagem = traco.at("colisoes");
    // A kind that never occurred is missing from the map, and operator[] then gives 0, which is
    // what the tally must say for it.
    for (const auto& [tipo, quantas] : contagem.items()) EXPECT_EQ(nasEntradas[tipo], quantas) << tipo;
    // Two on the route and one in flight make three, and all three are arrivals, which leaves none
    // for the exchange of cells.
    EXPECT_EQ(contagem.at("rota"), 2);
    EXPECT_EQ(contagem.at("voo"), 1);
    EXPECT_EQ(contagem.at("chegada"), 3);

    // The match is played again with the same seed, so the row comes from a measurement of its own
    // and not from the trace.
    const std::string linha = LinhaCsv(TOrigemDoLote(), 0, 160, JogaEMede(opcoes, *atacantes, 160));
    std::string porTipo;
    // The order is that of the CSV columns, right after the planner and the heuristic. For this
    // match the text is ",3,2,0,0,1,3,0".
    for (const char* tipo : {"total", "rota", "espera", "chute_parado", "voo", "chegada", "cruzamento"})
        (porTipo += ',') += std::to_string(contagem.at(tipo).get<int64_t>());
    EXPECT_NE(linha.find(",sem-tempo,manhattan" + porTipo), std::string::npos) << linha;

    std::ostringstream legivel;
    // A third run of the same match, this time as the readable report, must give the same counts
    // in its closing sentence and announce the collision in flight.
    TRelatoLegivel relato(legivel, false);
    ExecutaCenario(opcoes, *atacantes, relato);
    EXPECT_NE(legivel.str().find("\nColisões com adversários: 3 (rota 2, espera 0, chute_parado 0, voo 1; chegada 3, "
                                 "cruzamento 0).\n"),
              std::string::npos)
        << legivel.str();
    EXPECT_NE(legivel.str().find("\nColisão (voo): o robô em "), std::string::npos);
}

TEST(Traco, SemSaidaAteOLimite) {
    OpcoesSimulador opcoes;
    // A low limit gives the explanation a known number, and the timeout ends the match after one
    // cycle, since without a route no goal can come.
    opcoes.LimiteBusca = 30;
    opcoes.Timeout = "1";
    // An opponent stands still on the only kick position.
    const json traco = Executa({"1", "3 7", "10 7", "0 0", "20 7 1", "9 7 0 0"}, opcoes).traco;
    const json& busca = traco.at("ciclos").at(0).at("busca");
    EXPECT_EQ(busca.at("resultado"), "limite");
    EXPECT_EQ(busca.at("escolhas"), 30);
    // The search gave up at the limit, so there is no route, and the trace says so with null.
    EXPECT_TRUE(busca.at("rota").is_null());
    EXPECT_EQ(busca.at("explicacao"),
              "Limite de 30 escolhas atingido: a única posição de chute (9, 7) tem um adversário em todos os tempos.");
    EXPECT_EQ(traco.at("fim"), "tempo");
}

// "recusas" sums up the refused candidates of "escolhidos", by cell and reason.
TEST(Traco, RecusasContamOsCandidatosRecusados) {
    OpcoesSimulador opcoes;
    opcoes.Timeout = "2";
    // One scenario whose searches find a route and one whose kick position is blocked, so both
    // kinds of search have their refusals counted.
    for (const Linhas& cenario : {ExemploResolvido, Linhas{"1", "3 7", "10 7", "0 0", "20 7 1", "9 7 0 0"}}) {
        const json traco = Executa(cenario, opcoes).traco;
        for (const json& ciclo : traco.at("ciclos")) {
            const json& busca = ciclo.at("busca");
            EXPECT_TRUE(busca.at("explicacao").is_string());
            // Recounted from the candidates of every pick, by cell and verdict. A repeat has a
            // "motivo" too, but no rule refused it, so it is left out.
            std::map<std::tuple<int, int, std::string>, int> contadas;
            for (const json& escolha : busca.at("escolhidos"))
                for (const json& candidato : escolha.at("candidatos"))
                    if (!candidato.at("motivo").is_null() && candidato.at("destino") != "repetido")
                        ++contadas[{candidato.at("x"), candidato.at("y"), candidato.at("destino")}];
            std::map<std::tuple<int, int, std::string>, int> recusas;
            for (const json& recusa : busca.at("recusas"))
                recusas[{recusa.at("x"), recusa.at("y"), recusa.at("destino")}] = recusa.at("vezes");
            EXPECT_EQ(recusas, contadas);
            // The map would merge two entries for the same cell and verdict without a trace, so
            // its size is compared with that of the list.
            EXPECT_EQ(recusas.size(), busca.at("recusas").size()) << "each cell and reason once";
        }
    }
}

TEST(Traco, AtualizarCampoTemACenaESemCiclos) {
    OpcoesSimulador opcoes;
    opcoes.Atualizar = true;
    const json traco = Executa(ExemploResolvido, opcoes).traco;
    EXPECT_TRUE(traco.at("ciclos").empty());
    // No search runs in a field update, but the kick positions are generated all the same and
    // appear in the scene.
    EXPECT_EQ(traco.at("cena").at("alvos"), json::array({json::array({9, 7})}));
    EXPECT_EQ(traco.at("fim"), "campo");
}

// Written at once from the finished record, the trace is the one written search by
// search as the match ran, also where the record let the older searches' detail go.
TEST(Traco, EscritoDoRegistroTerminadoEhOMesmoQueOEscritoDuranteAPartida) {
    const Linhas bloqueado = {"1", "3 7", "12 7", "0 0", "20 5 5", "11 7 0 0"};
    const struct {
        Linhas cenario;
        // With the default amount the example loses nothing, and with 0 it must lose detail. In
        // the blocked scenario a search takes 700 picks, so three make 2100 and a fourth makes
        // 2800, above the 2500 kept.
        int64_t guardadas;
        int32_t limite;
        bool descarta;
    } casos[] = {
        {ExemploResolvido, TRegistroPartida().EscolhasGuardadas, LimiteBuscaPadrao, false},
        {ExemploResolvido, 0, LimiteBuscaPadrao, true},
        {bloqueado, 2500, 700, true},
    };
    for (const auto& caso : casos) {
        OpcoesSimulador opcoes;
        opcoes.Semente = 0;
        opcoes.LimiteBusca = caso.limite;
        std::ostringstream eventos;
        TRelatoEventos relato(eventos);
        TRegistroPartida registro;
        // Has to be set before the match, since detail is let go while the record is being filled.
        registro.EscolhasGuardadas = caso.guardadas;
        std::ostringstream escrito;
        // The match runs as an argument, so the record is complete when EscreveTraco starts to
        // read it.
        EscreveTraco(escrito, registro, ExecutaCenario(opcoes, caso.cenario, relato, &registro), caso.limite);
        const bool descartou = std::any_of(registro.Buscas().begin(), registro.Buscas().end(),
                                           [](const TBuscaNaPartida& b) { return b.DetalheDescartado; });
        // Makes sure that the case puts the record in the state it is meant for; otherwise the
        // comparison below might never meet discarded detail.
        EXPECT_EQ(descartou, caso.descarta) << caso.cenario[5];

        std::ostringstream acompanhado;
        // The event log is not compared here, so both runs may share one stream.
        TRelatoEventos outroRelato(eventos);
        TRegistroPartida outro;
        TTracoJson traco(acompanhado);
        // This trace is written while the match runs, so it must be attached first. Its record
        // keeps the default amount of picks, whatever the case sets for the other one.
        traco.Acompanha(outro);
        traco.Termina(outro, ExecutaCenario(opcoes, caso.cenario, outroRelato, &outro));
        EXPECT_EQ(escrito.str(), acompanhado.str()) << caso.cenario[5];
    }
}

// The README's Python example reads a trace: as text here; as a chart too where
// matplotlib is installed.
class ExemploEmPython : public testing::Test {
protected:
    // The file stream is a temporary that closes at the end of the statement, so the trace is
    // complete on disk before the script is started.
    ExemploEmPython() { std::ofstream(arquivo_) << Executa(ExemploResolvido).traco.dump(); }
    // The text test never makes a figure; removing a file that is not there only returns an error,
    // which is ignored.
    ~ExemploEmPython() override {
        std::remove(arquivo_.c_str());
        std::remove(figura_.c_str());
    }

    // The script's error output is joined to its normal output, so a Python failure shows up in
    // the text that the test checks. If the process cannot be started the result is empty.
    static std::string Roda(const std::string& argumentos) {
        const std::string comando = TARDOMIL_PYTHON " " TARDOMIL_DOCS "/escolhas_por_ciclo.py " + argumentos + " 2>&1";
        std::string saida;
        if (FILE* processo = ::popen(comando.c_str(), "r")) {
            char bloco[4096];
            // fread gives the number of bytes read and adds no terminator, so exactly n bytes are
            // appended; 0 ends the loop.
            for (size_t n; (n = std::fread(bloco, 1, sizeof bloco, processo)) > 0;) saida.append(bloco, n);
            ::pclose(processo);
        }
        return saida;
    }

    // ctest runs the two tests at once: each keeps its own files.
    static std::string NaPastaTemporaria(const std::string& sufixo) {
        // The running test's name is part of the path. It is available because GoogleTest builds
        // the fixture while that test is current.
        return testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + sufixo;
    }

    const std::string arquivo_ = NaPastaTemporaria("_traco.json");
    const std::string figura_ = NaPastaTemporaria("_escolhas.png");
};

TEST_F(ExemploEmPython, GraficoDeTextoUmaBarraPorBusca) {
    const Linhas linhas = DivideLinhas(Roda("--texto " + arquivo_));
    ASSERT_FALSE(linhas.empty());
    // The cycle number is aligned to the right in eight characters, so the first bar starts with
    // seven blanks and a 1.
    EXPECT_EQ(linhas.front().substr(0, 8), "       1") << linhas.front();
    EXPECT_NE(linhas.front().find('#'), std::string::npos);
    EXPECT_EQ(linhas.back(), "fim: gol");
}

TEST(ExemploDoReadme, EhOArquivoTestado) {
    // A file that cannot be opened gives an empty text and no error, so the script is checked for
    // being empty before it is looked up in the README.
    auto conteudo = [](const std::string& caminho) {
        std::ostringstream texto;
        texto << std::ifstream(caminho).rdbuf();
        return texto.str();
    };
    const std::string exemplo = conteudo(TARDOMIL_DOCS "/escolhas_por_ciclo.py");
    ASSERT_FALSE(exemplo.empty());
    // The README must hold the script word for word between its code fences, so a change to either
    // one has to be made in both.
    EXPECT_NE(conteudo(TARDOMIL_DOCS "/../README.md").find("```python\n" + exemplo + "```"), std::string::npos);
}

TEST_F(ExemploEmPython, GraficoDoMatplotlib) {
    // The import is tried in a process of its own, and any status but zero skips the test, which
    // then ends here.
    if (std::system(TARDOMIL_PYTHON " -c 'import matplotlib' 2>/dev/null") != 0) GTEST_SKIP() << "sem matplotlib";
    Roda(arquivo_ + " " + figura_);
    // Only the existence of the figure is checked, not what it shows.
    EXPECT_TRUE(std::ifstream(figura_).good());
}

}  // namespace
