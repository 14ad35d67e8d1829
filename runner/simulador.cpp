// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/simulador.h"

#include <utility>

#include "memoria/hora_do_dia.h"
#include "planner/busca_a.h"
#include "relatos/relato_duplo.h"
#include "relatos/relato_eventos.h"
#include "relatos/relato_legivel.h"
#include "relatos/sha256.h"
#include "relatos/traco_json.h"
#include "relatos/verificacao_partida.h"
#include "runner/interrupcao.h"
#include "simulation/comandos_edicao.h"
#include "simulation/partida.h"
#include "simulation/valor_de_opcao.h"

namespace tardomil {

namespace {

// No route, yet nodes still open: only the bound ends a search that way. (One whose
// open list ran empty on its last allowed pick gave up for want of nodes.)
bool ParouNoLimite(const TBuscaA& busca) { return busca.NohFinal == nullptr && !busca.Abertos().empty(); }

}  // namespace

void PreparaJanela(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, uint32_t relogio,
                   TJanelaMemoria& janela) {
    janela.GuardaMensagens = false;
    janela.DefineOpcoes(opcoes);
    janela.Configuracao = linhas;
    janela.Relogio = relogio;
}

// The search bound and the planner in partida are overwritten from opcoes, whatever the caller put
// there; its callbacks and record pass through untouched.
ResultadoPartida JogaPartida(const OpcoesSimulador& opcoes, TJanelaMemoria& janela, OpcoesPartida partida) {
    // The user's click on "Fim de Jogo", arriving while the window handles events; a
    // signal that interrupts the run clicks it too.
    janela.AoProcessarEventos = [&janela, vez = opcoes.PararApos] {
        // This only ever raises FimDeJogo, so a click once made is not undone here. With PararApos
        // at 3, it comes when EventosProcessados reads 3.
        if (janela.EventosProcessados == vez || TInterrupcao::Sinal() != 0) janela.FimDeJogo = true;
    };
    partida.LimiteBusca = opcoes.LimiteBusca;
    partida.Variante = opcoes.Variante;
    return Conduz(janela, BStartClick(janela, std::move(partida)));
}

Desfecho ExecutaCenario(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, TRelato& relato,
                        TRegistroPartida* registro) {
    TJanelaMemoria janela;
    PreparaJanela(opcoes, linhas, opcoes.Semente ? *opcoes.Semente : HoraDoDiaMs(), janela);
    janela.Ouvinte = &relato;
    // Given the window's clock rather than opcoes.Semente, because without a seed the starting
    // value was read from the time of day and only the window holds it.
    relato.Comecou(opcoes, janela.Relogio);

    // Keeps its default value after a field update that did not fail, since no match was played to
    // give a result.
    Desfecho desfecho;
    if (opcoes.Atualizar) {
        // As after opening a file: the update runs even for an empty text.
        const ResultadoAtualizacao atualizacao = Conduz(janela, AtualizarCampo(janela, registro));
        if (atualizacao == ResultadoAtualizacao::Erro) desfecho = ResultadoPartida::Erro;
        if (atualizacao == ResultadoAtualizacao::Valida || atualizacao == ResultadoAtualizacao::Invalida)
            relato.CenaCarregada();
    } else {
        // These callbacks hold references to relato and to the local window; they are used only
        // while JogaPartida runs, before either goes away. GoleiroAtivo is read at each call, so
        // the report gets its value at the end of that cycle.
        OpcoesPartida partida;
        partida.Registro = registro;
        partida.AposCarregar = [&relato](const TArquivoDados&) { relato.CenaCarregada(); };
        partida.AposBusca = [&relato](const TBuscaA& busca) { relato.BuscaFeita(busca); };
        partida.AoColidir = [&relato](const TColisao& colisao) { relato.Colidiu(colisao); };
        partida.AposCiclo = [&relato, &janela](const TArquivoDados& dados, int32_t ciclo) {
            relato.CicloTerminado(dados, ciclo, janela.GoleiroAtivo);
        };
        desfecho = JogaPartida(opcoes, janela, std::move(partida));
    }
    relato.Terminou(desfecho);
    return desfecho;
}

Desfecho ExecutaComTraco(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, TRelato& relato,
                         std::ostream& traco) {
    OpcoesSimulador comSemente = opcoes;
    // Settled before the run, so that the match and the provenance written after it share one
    // value; reading the clock a second time could give another.
    if (!comSemente.Semente) comSemente.Semente = HoraDoDiaMs();
    TRegistroPartida registro;
    TTracoJson escritor(traco);
    // Attached before ExecutaCenario, which is what fills registro.
    escritor.Acompanha(registro);
    // The event log is written into a digest instead of a file. ExecutaCenario accepts a single
    // report, so ambos stands for both the caller's and this one.
    TFluxoSha256 resumoDosEventos;
    std::ostream eventos(&resumoDosEventos);
    TRelatoEventos relatoDosEventos(eventos);
    TRelatoDuplo ambos(relato, relatoDosEventos);
    const Desfecho desfecho = ExecutaCenario(comSemente, linhas, ambos, &registro);
    // Text still held by the stream must reach the digest before Hexadecimal() is read, or the
    // tail of the log could be left out of it.
    eventos.flush();
    TProcedenciaDoTraco procedencia;
    procedencia.Texto = linhas;
    procedencia.Argumentos = ArgumentosDaPartida(comSemente);
    procedencia.Semente = *comSemente.Semente;
    procedencia.Variante = comSemente.Variante;
    procedencia.Sha256DosEventos = resumoDosEventos.Hexadecimal();
    // Comes last because the provenance needs the digest, known only once the whole match has been
    // told.
    escritor.Termina(registro, desfecho, &procedencia);
    return desfecho;
}

bool ExecutaComVerificacao(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, std::ostream& saida) {
    OpcoesSimulador comSemente = opcoes;
    if (!comSemente.Semente) comSemente.Semente = HoraDoDiaMs();
    TRegistroPartida registro;
    TVerificacaoDaPartida verificacao(saida, *comSemente.Semente, comSemente.Variante);
    verificacao.Acompanha(registro);
    // A stream without a buffer discards whatever is written to it. ExecutaCenario requires a
    // report, and this gives it one that prints nothing, leaving saida to the checker.
    std::ostream nenhuma(nullptr);
    TRelatoLegivel relato(nenhuma, false);
    // The outcome is dropped on purpose: the return value speaks of the checker's findings, not of
    // how the match ended.
    ExecutaCenario(comSemente, linhas, relato, &registro);
    verificacao.Termina();
    return verificacao.TemAchados();
}

// The measure is gathered entirely by the three callbacks, without a report or a record. They
// write into locals by reference, which works because JogaPartida finishes before this function
// returns.
TMedidaPartida JogaEMede(const OpcoesSimulador& opcoes, const std::vector<std::string>& linhas, uint32_t relogio) {
    TJanelaMemoria janela;
    PreparaJanela(opcoes, linhas, relogio, janela);
    TMedidaPartida medida;
    OpcoesPartida partida;
    medida.Variante = opcoes.Variante;
    // Every cycle opens with one search; those after it in the same cycle follow the
    // kicked ball.
    int32_t buscasDoCiclo = 0;
    partida.AposBusca = [&medida, &buscasDoCiclo](const TBuscaA& busca) {
        TBuscaMedida& medidas = medida.Buscas.emplace_back();
        // Ciclos counts finished cycles, so a search belongs to the one after them: the very first
        // search gets 1.
        medidas.Ciclo = static_cast<int32_t>(medida.Ciclos + 1);
        // The counter is compared before it grows: three searches in a cycle see 0, 1 and 2, and
        // are marked false, true, true.
        medidas.Voo = buscasDoCiclo++ > 0;
        medidas.Escolhas = busca.Escolhas();
        medidas.AbertosNoFim = static_cast<int32_t>(busca.Abertos().size());
        if (busca.NohFinal) {
            medidas.Fim = FimDaBusca::Rota;
            medidas.Passos = static_cast<int32_t>(busca.NohFinal->G);
        } else {
            // Without a final node, the open list decides: 12 nodes left means Limite, none left
            // means Esgotada.
            medidas.Fim = ParouNoLimite(busca) ? FimDaBusca::Limite : FimDaBusca::Esgotada;
        }
    };
    // A collision follows the search whose step met the opponent.
    partida.AoColidir = [&medida](const TColisao& colisao) {
        medida.Colisoes.Anota(colisao);
        // A collision before the first search has no entry to join and counts only in the match's
        // total.
        if (!medida.Buscas.empty()) medida.Buscas.back().Colisoes.Anota(colisao);
    };
    partida.AposCiclo = [&medida, &buscasDoCiclo](const TArquivoDados&, int32_t) {
        ++medida.Ciclos;
        // Without this reset, the opening search of the next cycle would be marked as made during
        // a flight.
        buscasDoCiclo = 0;
    };
    medida.Fim = JogaPartida(opcoes, janela, std::move(partida));
    return medida;
}

}  // namespace tardomil
