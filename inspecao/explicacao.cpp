// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/explicacao.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "inspecao/caminho.h"
#include "inspecao/textos.h"
#include "world/enumeracao.h"

namespace tardomil {

namespace {

// More kick positions than this are summed up rather than listed.
constexpr size_t PosicoesListadas = 3;

bool Contem(const std::vector<TEstado>& celulas, const TEstado& celula) {
    return std::find(celulas.begin(), celulas.end(), celula) != celulas.end();
}

std::vector<TEstado> CelulasEscolhidas(const TRegistroBusca& busca) {
    std::vector<TEstado> celulas;
    for (const TEscolhaRegistrada& escolha : busca.Escolhas)
        if (!Contem(celulas, escolha.Noh.Celula)) celulas.push_back(escolha.Noh.Celula);
    return celulas;
}

bool AdversarioParadoEm(const TCenaRegistrada& cena, const TEstado& celula) {
    return std::any_of(cena.Adversarios.begin(), cena.Adversarios.end(), [&](const TAdversario& a) {
        return a.Dx == 0 && a.Dy == 0 && a.X == celula.X && a.Y == celula.Y;
    });
}

// Why the moves onto a cell never got the search there.
std::string MotivoDaCelula(const TBuscaNaPartida& entrada, const std::vector<TRecusaContada>& recusas,
                           const TEstado& celula) {
    if (AdversarioParadoEm(entrada.Cena, celula)) return "tem um adversário em todos os tempos";
    int32_t total = 0;
    std::vector<std::string> motivos;
    for (const TRecusaContada& recusa : recusas) {
        if (recusa.Celula != celula) continue;
        total += recusa.Vezes;
        motivos.push_back(std::string(TextoDoDestino(recusa.Destino)));
    }
    if (total == 0) return "nunca chegou a ser candidata";
    return "foi recusada " + Contagem(total, "vez", "vezes") + " (" + Enumera(motivos, "e") + ")";
}

std::string PosicaoComMotivo(const TBuscaNaPartida& entrada, const std::vector<TRecusaContada>& recusas,
                             const TEstado& alvo) {
    return TextoDaCelula(alvo) + " " + MotivoDaCelula(entrada, recusas, alvo);
}

std::string PorQueNaoChegou(const TBuscaNaPartida& entrada) {
    const TCenaRegistrada& cena = entrada.Cena;
    if (cena.Alvos.empty()) return "a cena não tem posição de chute";
    const std::vector<TRecusaContada> recusas = ContaRecusas(entrada.Busca);
    const std::vector<TEstado> escolhidas = CelulasEscolhidas(entrada.Busca);
    std::vector<std::string> alcancadas;
    for (const TEstado& alvo : cena.Alvos)
        if (Contem(escolhidas, alvo)) alcancadas.push_back(TextoDaCelula(alvo));
    if (!alcancadas.empty()) {
        const std::string objetivo =
            "a célula objetivo " + TextoDaCelula(cena.Objetivo) + " " + MotivoDaCelula(entrada, recusas, cena.Objetivo);
        if (alcancadas.size() == 1) return "a posição de chute " + alcancadas[0] + " foi alcançada, mas " + objetivo;
        return "as posições de chute " + Enumera(alcancadas, "e") + " foram alcançadas, mas " + objetivo;
    }
    if (cena.Alvos.size() == 1) return "a única posição de chute " + PosicaoComMotivo(entrada, recusas, cena.Alvos[0]);
    std::vector<std::string> motivos;
    for (size_t i = 0; i < std::min(PosicoesListadas, cena.Alvos.size()); ++i)
        motivos.push_back(PosicaoComMotivo(entrada, recusas, cena.Alvos[i]));
    std::string texto = "nenhuma das " + std::to_string(cena.Alvos.size()) + " posições de chute foi alcançada: ";
    for (size_t i = 0; i < motivos.size(); ++i) texto += (i > 0 ? "; " : "") + motivos[i];
    if (cena.Alvos.size() > PosicoesListadas) texto += "; …";
    return texto;
}

bool TodasRecusadas(const TEscolhaRegistrada& escolha) {
    return !escolha.Candidatos.empty() && std::all_of(escolha.Candidatos.begin(), escolha.Candidatos.end(),
                                                      [](const TCandidatoRegistrado& c) { return EhRecusa(c.Destino); });
}

}  // namespace

bool EhMantido(DestinoCandidato destino) {
    return destino == DestinoCandidato::Novo || destino == DestinoCandidato::Objetivo;
}

bool EhRecusa(DestinoCandidato destino) { return !EhMantido(destino) && destino != DestinoCandidato::Repetido; }

std::vector<TRecusaContada> ContaRecusas(const TRegistroBusca& busca) {
    std::vector<TRecusaContada> recusas;
    std::map<std::tuple<int32_t, int32_t, DestinoCandidato>, size_t> lugar;
    for (const TEscolhaRegistrada& escolha : busca.Escolhas)
        for (const TCandidatoRegistrado& c : escolha.Candidatos) {
            if (!EhRecusa(c.Destino)) continue;
            const auto [onde, nova] = lugar.try_emplace({c.Celula.X, c.Celula.Y, c.Destino}, recusas.size());
            if (nova) recusas.push_back({c.Celula, c.Destino, 0});
            ++recusas[onde->second].Vezes;
        }
    std::stable_sort(recusas.begin(), recusas.end(),
                     [](const TRecusaContada& a, const TRecusaContada& b) { return a.Vezes > b.Vezes; });
    return recusas;
}

std::string ExplicaBusca(const TBuscaNaPartida& entrada) {
    const TRegistroBusca& busca = entrada.Busca;
    std::string cabeca;
    switch (busca.Fim) {
        case FimDaBusca::Rota: return FraseDaRota(busca.Rota, entrada.Escolhas);
        case FimDaBusca::Limite:
            cabeca = "Limite de " + Contagem(entrada.Escolhas, "escolha", "escolhas") + " atingido";
            break;
        case FimDaBusca::Esgotada:
            cabeca = "Lista aberta vazia";
            if (entrada.Escolhas > 1) cabeca += " após " + Contagem(entrada.Escolhas, "escolha", "escolhas");
            break;
    }
    if (entrada.DetalheDescartado) return cabeca + " (detalhe descartado para poupar memória).";
    if (busca.Fim == FimDaBusca::Esgotada && busca.Escolhas.size() == 1 && TodasRecusadas(busca.Escolhas[0]))
        return cabeca + ": todas as " + std::to_string(busca.Escolhas[0].Candidatos.size()) +
               " jogadas a partir de " + TextoDaCelula(busca.Escolhas[0].Noh.Celula) + " foram recusadas.";
    return cabeca + ": " + PorQueNaoChegou(entrada) + ".";
}

std::string FraseDaRota(const std::vector<TEstado>& rota, int32_t escolhas) {
    const int64_t passos = rota.empty() ? 0 : static_cast<int64_t>(rota.size()) - 1;
    std::string texto =
        "Rota de " + Contagem(passos, "passo", "passos") + " em " + Contagem(escolhas, "escolha", "escolhas");
    if (const int32_t esperas = PassosDeEspera(rota); esperas > 0)
        texto += ", com " + Contagem(esperas, "passo de espera", "passos de espera");
    return texto + ".";
}

std::string ExplicaLeitura(const TLeituraDaConfiguracao& leitura) {
    if (leitura.LeuAlemDaPrimeira()) return {};
    std::string texto;
    if (leitura.Linhas == 0)
        texto = "A configuração está vazia";
    else if (leitura.ValoresDaPrimeiraLinha == 0)
        texto = "A primeira linha está vazia, e ela deve ter só o número de adversários";
    else
        texto = "A primeira linha tem " + std::to_string(leitura.ValoresDaPrimeiraLinha) +
                " valores, e ela deve ter só um, o número de adversários";
    return texto + ": nada mais foi lido, e o robô, a bola e o gol ficaram na célula (0, 0).";
}

std::string ExplicaErroDaPartida(const std::string& textoDaCaixa) {
    return "Depois desta busca, a partida terminou na caixa de erro da janela principal: " + textoDaCaixa;
}

}  // namespace tardomil
