// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/comparacao.h"

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "relatos/formato_numeros.h"
#include "relatos/intervalo_wilson.h"
#include "relatos/tabela_texto.h"
#include "relatos/texto_resumo.h"

namespace tardomil {

namespace {

// Writes the comparison of planners as one text: a title, a table with a row for each summary,
// then the warnings. Rates go through Fracao, whose result may hold no value, before they are
// formatted. The warnings go over the same summaries a second time, and a row earns one when more
// than this part of its searches stopped at the bound.
constexpr double kParteNoLimiteQueAvisa = 0.1;

// "examples/a.txt (limite-busca 2000) com tempo × zero"
std::string NomeDaLinha(const TResumoArquivo& r) {
    std::string nome = r.Arquivo;
    if (!r.Varridos.empty()) {
        std::string valores;
        // The separator goes before each pair but the first, told by the text still being empty:
        // options a and b with values 1 and 2 give "a 1, b 2".
        for (const auto& [opcao, valor] : r.Varridos)
            ((valores += valores.empty() ? "" : ", ") += opcao + " ") += valor;
        nome += " (" + valores + ")";
    }
    return Formata(Tr("%1 com %2"), nome, NomeDaVariante(r.Variante));
}

std::string AvisosDoLimite(const std::vector<TResumoArquivo>& resumos) {
    std::string avisos;
    for (const TResumoArquivo& r : resumos) {
        const std::optional<double> parte = Fracao(r.BuscasNoLimite, r.EscolhasPorBusca.Quantos());
        // A row without a share gets no warning. The comparison is strict: 100 searches of 1000 at
        // the bound stay quiet, 101 are reported.
        if (!parte || *parte <= kParteNoLimiteQueAvisa) continue;
        avisos += Formata(Tr("Atenção: em %1, %2 das buscas pararam no limite de %3 escolhas: essa linha mede o limite, "
                             "não o planejador (um --limite-busca maior mostra se há rota a achar)."),
                          NomeDaLinha(r), Porcentagem(parte), r.LimiteBusca) +
                  '\n';
    }
    // Empty when no row passes the mark, and then the table ends the whole text.
    return avisos;
}

}  // namespace

std::string TextoDaComparacao(const std::vector<TResumoArquivo>& resumos) {
    // These eleven names must keep the order of the eleven values that the lambda below returns; a
    // column added or moved in one has to follow in the other.
    const LinhaDeTabela colunas = {"planejador", "heurística", "partidas",    "gols",     "IC 95%",   "ciclos",
                                   "escolhas",   "p95",        "passos/rota", "colisões", "no limite"};
    return std::string(Tr("Comparação de planejadores (mesmas sementes; por partida: ciclos e colisões; por busca: "
                          "escolhas e no limite; passos por rota achada)")) +
           '\n' +
           TabelaPorLote(resumos, colunas,
                         [](const TResumoArquivo& r) {
                             // The rate and its interval use the same goals and matches. With 30
                             // goals in 40 matches the rate is 75 % and the 95 % Wilson interval
                             // runs from about 60 % to 86 %, not centred on the rate.
                             const int64_t gols = r.Quantas(ResultadoPartida::Gol);
                             const TIntervalo intervalo = IntervaloDeWilson(gols, r.Partidas());
                             // Holds one sample for each search, so Quantos() is also the number
                             // of searches and divides those stopped at the bound. Collisions are
                             // divided by matches instead and can exceed one: 30 in 20 matches
                             // make 1.5.
                             const TDistribuicao& escolhas = r.EscolhasPorBusca;
                             return LinhaDeTabela{
                                 std::string(NomeDoPlanejador(r.Variante.Planejador)),
                                 NomeDaHeuristica(r.Variante),
                                 std::to_string(r.Partidas()),
                                 Porcentagem(Fracao(gols, r.Partidas())),
                                 Formata(Tr("%1 a %2"), Porcentagem(intervalo.Inferior), Porcentagem(intervalo.Superior)),
                                 Decimal(r.CiclosPorPartida.Media(), 1),
                                 Decimal(escolhas.Media(), 1),
                                 Inteiro(escolhas.Percentil(95)),
                                 Decimal(r.PassosPorRota.Media(), 2),
                                 Decimal(Fracao(r.Colisoes.Total(), r.Partidas()), 2),
                                 Porcentagem(Fracao(r.BuscasNoLimite, escolhas.Quantos()))};
                         }) +
           AvisosDoLimite(resumos);
}

}  // namespace tardomil
