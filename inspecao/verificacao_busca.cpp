// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/verificacao_busca.h"

#include <algorithm>

#include "simulation/busca_repetida.h"
#include "inspecao/textos.h"

namespace tardomil {

namespace {

// "(8, 6), t = 1, H = 2"
std::string Estado(const TEstadoVerificado& e) {
    std::string texto = TextoDaCelula(e.Estado.Celula);
    texto += ", t = ";
    texto += std::to_string(e.Estado.Tempo);
    texto += ", H = ";
    texto += TextoDoNumero(e.H);
    return texto;
}

std::string FaltaSo(int32_t passos) {
    if (passos == 0) return "não falta nenhum passo";
    return (passos == 1 ? "falta só " : "faltam só ") + Contagem(passos, "passo", "passos");
}

std::string NaoAdmissivel(const TEstadoVerificado& e) {
    return "Heurística não admissível: em " + Estado(e) + ", mas " + FaltaSo(*e.Restam) + ".";
}

std::string NaoConsistente(const TEstadoVerificado& de, const TEstadoVerificado& para) {
    return "Heurística não consistente: de " + Estado(de) + ", para " + Estado(para) + ": H cai " +
           TextoDoNumero(de.H - para.H) + " num passo que custa 1.";
}

std::string FraseForaDaFaixa(const TEstadoVerificado& e) {
    std::string texto = "Expressão fora da faixa de 0 a 10000: em ";
    texto += TextoDaCelula(e.Estado.Celula);
    texto += ", t = ";
    texto += std::to_string(e.Estado.Tempo);
    texto += ", medida até ";
    texto += TextoDaCelula(e.MedidoAte);
    texto += ", dá ";
    texto += TextoDoNumero(*e.ValorForaDaFaixa);
    texto += "; H fica ";
    texto += TextoDoNumero(e.H);
    texto += '.';
    return texto;
}

// "nos 41 estados que a busca tocou", "em 3 dos 41 estados que a busca tocou"
std::string NosEstados(size_t alguns, size_t todos) {
    if (todos == 1) return "no único estado que a busca tocou";
    const std::string estados = std::to_string(todos) + " estados que a busca tocou";
    return alguns == todos ? "nos " + estados : "em " + std::to_string(alguns) + " dos " + estados;
}

std::string NosMovimentos(size_t alguns, size_t todos) {
    if (todos == 1) return "no único movimento da busca";
    const std::string movimentos = std::to_string(todos) + " movimentos da busca";
    return alguns == todos ? "nos " + movimentos : "em " + std::to_string(alguns) + " dos " + movimentos;
}

}  // namespace

std::vector<std::string> FrasesDosAchados(const TVerificacaoHeuristica& v) {
    std::vector<std::string> frases;
    for (const size_t i : v.NaoAdmissiveis) frases.push_back(NaoAdmissivel(v.Estados[i]));
    for (const TMovimentoVerificado& m : v.Inconsistentes)
        frases.push_back(NaoConsistente(v.Estados[m.De], v.Estados[m.Para]));
    for (const size_t i : v.ForaDaFaixa) frases.push_back(FraseForaDaFaixa(v.Estados[i]));
    constexpr int32_t kLimite = TCustosRestantes::LimitePassos;
    if (!v.NaoDecididos.empty())
        frases.push_back("Não verificado: em " + Contagem(static_cast<int64_t>(v.NaoDecididos.size()), "estado", "estados") +
                         " H passa de " + std::to_string(kLimite + 1) + " e faltam mais de " +
                         std::to_string(kLimite) + " passos.");
    if (!v.CustosCalculados)
        frases.push_back("A busca foi longe demais para contar os passos que faltam: só a consistência foi verificada.");
    return frases;
}

// In the order of the sentences.
std::vector<TLugarDoAchado> LugaresDosAchados(const TVerificacaoHeuristica& v) {
    std::vector<TLugarDoAchado> lugares;
    auto poe = [&](TipoDoAchado tipo, const TEstadoVerificado& e) {
        lugares.push_back({tipo, e.Estado, e.Escolhido >= 0 ? e.Escolhido : std::max(e.Gerado, 0)});
    };
    for (const size_t i : v.NaoAdmissiveis) poe(TipoDoAchado::NaoAdmissivel, v.Estados[i]);
    for (const TMovimentoVerificado& m : v.Inconsistentes) poe(TipoDoAchado::NaoConsistente, v.Estados[m.De]);
    for (const size_t i : v.ForaDaFaixa) poe(TipoDoAchado::ForaDaFaixa, v.Estados[i]);
    return lugares;
}

std::string ResumoDaVerificacao(const TVerificacaoHeuristica& v) {
    const auto estados = static_cast<size_t>(
        std::count_if(v.Estados.begin(), v.Estados.end(), [](const TEstadoVerificado& e) { return !e.Final; }));
    if (estados == 0) return "A busca não tocou nenhum estado a verificar.";
    const auto movimentos = static_cast<size_t>(std::count_if(v.Movimentos.begin(), v.Movimentos.end(),
                                                              [&v](const TMovimentoVerificado& m) {
                                                                  return !v.Estados[m.Para].Final;
                                                              }));
    const std::string consistencia =
        movimentos == 0 ? "sem movimento a verificar"
        : v.Consistente() ? "consistente " + NosMovimentos(movimentos, movimentos)
                          : "não consistente " + NosMovimentos(v.Inconsistentes.size(), movimentos);
    if (!v.CustosCalculados) return "Heurística " + consistencia + "; admissibilidade não verificada.";
    if (v.Admissivel() && v.Consistente())
        return "Heurística admissível e consistente " + NosEstados(estados, estados) + ".";
    const std::string admissibilidade = v.Admissivel()
                                            ? "admissível " + NosEstados(estados, estados)
                                            : "não admissível " + NosEstados(v.NaoAdmissiveis.size(), estados);
    return "Heurística " + admissibilidade + (v.Admissivel() == v.Consistente() ? " e " : ", mas ") + consistencia +
           ".";
}

TVerificacaoDaBusca VerificaBusca(const TBuscaNaPartida& busca, const TVariantePlanejador& variante) {
    TVerificacaoDaBusca verificada;
    if (busca.DetalheDescartado) {
        verificada.Resumo = "O registro já descartou o detalhe desta busca: não há o que verificar.";
        return verificada;
    }
    verificada.Verificacao = VerificaHeuristica(DadosDaCena(busca.Cena), variante, busca.Busca);
    verificada.Achados = FrasesDosAchados(verificada.Verificacao);
    verificada.Lugares = LugaresDosAchados(verificada.Verificacao);
    verificada.Resumo = ResumoDaVerificacao(verificada.Verificacao);
    return verificada;
}

}  // namespace tardomil
