// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/explicacao.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/caminho.h"
#include "inspecao/textos.h"
#include "world/enumeracao.h"

namespace tardomil {

namespace {

// More kick positions than this are summed up rather than listed.
constexpr size_t PosicoesListadas = 3;

// Compares with TEstado's own equality, cell by cell, so the cost grows with the length of the
// list.
bool Contem(const std::vector<TEstado>& celulas, const TEstado& celula) {
    return std::find(celulas.begin(), celulas.end(), celula) != celulas.end();
}

// Lists each picked cell once, in the order of its first pick. The time of the pick plays no part:
// a cell picked at G = 2 and again at G = 5 gives one entry.
std::vector<TEstado> CelulasEscolhidas(const TRegistroBusca& busca) {
    std::vector<TEstado> celulas;
    for (const TEscolhaRegistrada& escolha : busca.Escolhas)
        if (!Contem(celulas, escolha.Noh.Celula)) celulas.push_back(escolha.Noh.Celula);
    return celulas;
}

// An opponent counts here just when both its steps, Dx and Dy, are 0. One that moves through the
// cell is left out, since it holds the cell at some times and not at others.
bool AdversarioParadoEm(const TCenaRegistrada& cena, const TEstado& celula) {
    return std::any_of(cena.Adversarios.begin(), cena.Adversarios.end(), [&](const TAdversario& a) {
        return a.Dx == 0 && a.Dy == 0 && a.X == celula.X && a.Y == celula.Y;
    });
}

// Why the moves onto a cell never got the search there.
std::string MotivoDaCelula(const TBuscaNaPartida& entrada, const std::vector<TRecusaContada>& recusas,
                           const TEstado& celula) {
    // A standing opponent explains the cell by itself, so it is tested before the refusals and
    // replaces their count.
    if (AdversarioParadoEm(entrada.Cena, celula)) return std::string(Tr("tem um adversário em todos os tempos"));
    int32_t total = 0;
    std::vector<std::string> motivos;
    // The list holds one entry for each pair of cell and reason, so one cell may match several
    // times. With 3 refusals for one reason and 2 for another, the total is 5 and both reasons are
    // named, the more frequent first, as ContaRecusas sorted them.
    for (const TRecusaContada& recusa : recusas) {
        if (recusa.Celula != celula) continue;
        total += recusa.Vezes;
        motivos.push_back(std::string(Tr(TextoDoDestino(recusa.Destino))));
    }
    if (total == 0) return std::string(Tr("nunca chegou a ser candidata"));
    return Formata(Tr("foi recusada %1 (%2)"), Quantidade(total, "%1 vez", "%1 vezes"), Enumera(motivos, Tr("e")));
}

std::string PosicaoComMotivo(const TBuscaNaPartida& entrada, const std::vector<TRecusaContada>& recusas,
                             const TEstado& alvo) {
    return TextoDaCelula(alvo) + " " + MotivoDaCelula(entrada, recusas, alvo);
}

// Builds the part of the sentence after the colon. "Reached" here means picked by the search: a
// kick position that was generated and left open does not count. The cases run from no kick
// position at all, through some reached, to a single one missed and several missed.
std::string PorQueNaoChegou(const TBuscaNaPartida& entrada) {
    const TCenaRegistrada& cena = entrada.Cena;
    if (cena.Alvos.empty()) return std::string(Tr("a cena não tem posição de chute"));
    const std::vector<TRecusaContada> recusas = ContaRecusas(entrada.Busca);
    const std::vector<TEstado> escolhidas = CelulasEscolhidas(entrada.Busca);
    std::vector<std::string> alcancadas;
    for (const TEstado& alvo : cena.Alvos)
        if (Contem(escolhidas, alvo)) alcancadas.push_back(TextoDaCelula(alvo));
    // A kick position was picked and there is still no route, so what needs explaining is the goal
    // cell, not the positions. The reached ones are named and the reason is looked up for
    // cena.Objetivo.
    if (!alcancadas.empty()) {
        const std::string objetivo = Formata(Tr("a célula objetivo %1 %2"), TextoDaCelula(cena.Objetivo),
                                             MotivoDaCelula(entrada, recusas, cena.Objetivo));
        if (alcancadas.size() == 1)
            return Formata(Tr("a posição de chute %1 foi alcançada, mas %2"), alcancadas[0], objetivo);
        return Formata(Tr("as posições de chute %1 foram alcançadas, mas %2"), Enumera(alcancadas, Tr("e")), objetivo);
    }
    if (cena.Alvos.size() == 1)
        return Formata(Tr("a única posição de chute %1"), PosicaoComMotivo(entrada, recusas, cena.Alvos[0]));
    std::vector<std::string> motivos;
    // With five kick positions the text gives the full count, 5, then the reasons of the first
    // three in the scene's order, and the ellipsis added below shows that the list was cut.
    for (size_t i = 0; i < std::min(PosicoesListadas, cena.Alvos.size()); ++i)
        motivos.push_back(PosicaoComMotivo(entrada, recusas, cena.Alvos[i]));
    std::string lista;
    for (size_t i = 0; i < motivos.size(); ++i) lista += (i > 0 ? "; " : "") + motivos[i];
    std::string texto = Formata(Tr("nenhuma das %1 posições de chute foi alcançada: %2"), cena.Alvos.size(), lista);
    if (cena.Alvos.size() > PosicoesListadas) texto += "; …";
    return texto;
}

// The test for an empty list is needed because all_of is true on an empty range: a pick without
// candidates would otherwise count as one with all of them refused.
bool TodasRecusadas(const TEscolhaRegistrada& escolha) {
    return !escolha.Candidatos.empty() && std::all_of(escolha.Candidatos.begin(), escolha.Candidatos.end(),
                                                      [](const TCandidatoRegistrado& c) { return EhRecusa(c.Destino); });
}

}  // namespace

// A candidate that became an open node or the goal. TMarcasDaBusca uses this test to decide which
// successors it records as open.
bool EhMantido(DestinoCandidato destino) {
    return destino == DestinoCandidato::Novo || destino == DestinoCandidato::Objetivo;
}

// Defined by exclusion, so a value added to DestinoCandidato counts as a refusal until it is named
// here or in EhMantido.
bool EhRecusa(DestinoCandidato destino) { return !EhMantido(destino) && destino != DestinoCandidato::Repetido; }

std::vector<TRecusaContada> ContaRecusas(const TRegistroBusca& busca) {
    std::vector<TRecusaContada> recusas;
    // Maps a cell and reason to an index in recusas. An index stays valid when push_back moves the
    // vector's storage, which a pointer or reference would not.
    std::map<std::tuple<int32_t, int32_t, DestinoCandidato>, size_t> lugar;
    for (const TEscolhaRegistrada& escolha : busca.Escolhas)
        for (const TCandidatoRegistrado& c : escolha.Candidatos) {
            if (!EhRecusa(c.Destino)) continue;
            // The present size is the index the new entry is about to get, so the insertion and
            // the push_back below must stay together. The entry starts at 0 and the line after
            // counts this refusal for new and known keys alike.
            const auto [onde, nova] = lugar.try_emplace({c.Celula.X, c.Celula.Y, c.Destino}, recusas.size());
            if (nova) recusas.push_back({c.Celula, c.Destino, 0});
            ++recusas[onde->second].Vezes;
        }
    // Sorting comes last because it moves the entries and makes the indices in lugar meaningless.
    // It has to be stable to keep ties in the order in which they first happened.
    std::stable_sort(recusas.begin(), recusas.end(),
                     [](const TRecusaContada& a, const TRecusaContada& b) { return a.Vezes > b.Vezes; });
    return recusas;
}

// A found route returns at once with its own sentence. The other endings first get a head that
// says how the search stopped, and then a reason, if the record still has the detail to give one.
std::string ExplicaBusca(const TBuscaNaPartida& entrada) {
    const TRegistroBusca& busca = entrada.Busca;
    // The count comes from the entry, not from the size of the recorded list of picks, which is
    // part of the detail.
    const std::string escolhas = Quantidade(entrada.Escolhas, "%1 escolha", "%1 escolhas");
    std::string cabeca;
    switch (busca.Fim) {
        case FimDaBusca::Rota: return FraseDaRota(busca.Rota, entrada.Escolhas);
        case FimDaBusca::Limite: cabeca = Formata(Tr("Limite de %1 atingido"), escolhas); break;
        case FimDaBusca::Esgotada:
            cabeca = entrada.Escolhas > 1 ? Formata(Tr("Lista aberta vazia após %1"), escolhas)
                                          : std::string(Tr("Lista aberta vazia"));
            break;
    }
    // Has to come before anything below reads picks or candidates, since the reasons are worked
    // out from that detail.
    if (entrada.DetalheDescartado) return Formata(Tr("%1 (detalhe descartado para poupar memória)."), cabeca);
    // The search ended at its first pick with every move refused. A repeated candidate makes
    // TodasRecusadas false, and the general reason is then given instead.
    if (busca.Fim == FimDaBusca::Esgotada && busca.Escolhas.size() == 1 && TodasRecusadas(busca.Escolhas[0]))
        return Formata(Tr("%1: todas as %2 jogadas a partir de %3 foram recusadas."), cabeca,
                       busca.Escolhas[0].Candidatos.size(), TextoDaCelula(busca.Escolhas[0].Noh.Celula));
    return cabeca + ": " + PorQueNaoChegou(entrada) + ".";
}

std::string FraseDaRota(const std::vector<TEstado>& rota, int32_t escolhas) {
    // The route holds the starting cell too, so 9 cells make 8 steps. The size is made signed
    // before the subtraction, and an empty route gives 0 instead of -1.
    const int64_t passos = rota.empty() ? 0 : static_cast<int64_t>(rota.size()) - 1;
    const std::string textoDosPassos = Quantidade(passos, "%1 passo", "%1 passos");
    const std::string textoDasEscolhas = Quantidade(escolhas, "%1 escolha", "%1 escolhas");
    if (const int32_t esperas = PassosDeEspera(rota); esperas > 0)
        return Formata(Tr("Rota de %1 em %2, com %3."), textoDosPassos, textoDasEscolhas,
                       Quantidade(esperas, "%1 passo de espera", "%1 passos de espera"));
    return Formata(Tr("Rota de %1 em %2."), textoDosPassos, textoDasEscolhas);
}

// An empty result means there is nothing to tell, and callers test for it. The order matters: a
// configuration without lines is reported as such before the first line's values are looked at,
// and the last case is then left with a first line that has values.
std::string ExplicaLeitura(const TLeituraDaConfiguracao& leitura) {
    if (leitura.LeuAlemDaPrimeira()) return {};
    if (leitura.Linhas == 0)
        return std::string(
            Tr("A configuração está vazia: nada mais foi lido, e o robô, a bola e o gol ficaram na célula (0, 0)."));
    if (leitura.ValoresDaPrimeiraLinha == 0)
        return std::string(Tr("A primeira linha está vazia, e ela deve ter só o número de adversários: nada mais foi "
                              "lido, e o robô, a bola e o gol ficaram na célula (0, 0)."));
    return Formata(Tr("A primeira linha tem %1 valores, e ela deve ter só um, o número de adversários: nada mais foi "
                      "lido, e o robô, a bola e o gol ficaram na célula (0, 0)."),
                   leitura.ValoresDaPrimeiraLinha);
}

std::string ExplicaErroDaPartida(const std::string& textoDaCaixa) {
    return Formata(Tr("Depois desta busca, a partida terminou na caixa de erro da janela principal: %1"), textoDaCaixa);
}

}  // namespace tardomil
