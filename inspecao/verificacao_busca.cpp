// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/verificacao_busca.h"

#include <algorithm>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/textos.h"
#include "simulation/busca_repetida.h"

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

// The verb agrees with the count as well as the noun, so the singular is chosen twice: here for
// the verb and inside Quantidade for the noun. Zero has a sentence of its own.
std::string FaltaSo(int32_t passos) {
    if (passos == 0) return std::string(Tr("não falta nenhum passo"));
    return Formata(passos == 1 ? Tr("falta só %1") : Tr("faltam só %1"), Quantidade(passos, "%1 passo", "%1 passos"));
}

std::string NaoAdmissivel(const TEstadoVerificado& e) {
    // Restam is read without a test, so this is only for states listed in NaoAdmissiveis, as
    // FrasesDosAchados passes them.
    return Formata(Tr("Heurística não admissível: em %1, mas %2."), Estado(e), FaltaSo(*e.Restam));
}

// The fall is H before the move minus H after it: from 5 to 3 the sentence says 2, against a step
// that costs 1.
std::string NaoConsistente(const TEstadoVerificado& de, const TEstadoVerificado& para) {
    return Formata(Tr("Heurística não consistente: de %1, para %2: H cai %3 num passo que custa 1."), Estado(de),
                   Estado(para), TextoDoNumero(de.H - para.H));
}

// Takes a state from ForaDaFaixa, as ValorForaDaFaixa is read without a test. The sentence gives
// both that value and the H used in its place.
std::string FraseForaDaFaixa(const TEstadoVerificado& e) {
    return Formata(Tr("Expressão fora da faixa de 0 a 10000: em %1, t = %2, medida até %3, dá %4; H fica %5."),
                   TextoDaCelula(e.Estado.Celula), e.Estado.Tempo, TextoDaCelula(e.MedidoAte),
                   TextoDoNumero(*e.ValorForaDaFaixa), TextoDoNumero(e.H));
}

// What holds of some of the states the search touched, or of some of its moves, in the
// words of the three cases: the only one, all of them, some of them (none where it
// holds of all or of none).
struct TEscopo {
    std::string_view Unico;
    std::string_view Todos;
    std::string_view Alguns;
};

std::string NoEscopo(const TEscopo& escopo, size_t alguns, size_t todos) {
    // A total of one is tested first, as its wording has no count. Then 41 of 41 fills only %1,
    // while 3 of 41 fills %1 and %2. Callers choose a scope that holds for at least one item, so
    // alguns is not zero here.
    if (todos == 1) return std::string(Tr(escopo.Unico));
    if (alguns == todos) return Formata(Tr(escopo.Todos), todos);
    return Formata(Tr(escopo.Alguns), alguns, todos);
}

// Used only with both counts equal, so the third wording is never chosen; the same goes for
// kConsistente and kAdmissivelEConsistente.
constexpr TEscopo kAdmissivel{"admissível no único estado que a busca tocou", "admissível nos %1 estados que a busca tocou", ""};
constexpr TEscopo kNaoAdmissivel{"não admissível no único estado que a busca tocou",
                                 "não admissível nos %1 estados que a busca tocou",
                                 "não admissível em %1 dos %2 estados que a busca tocou"};
constexpr TEscopo kConsistente{"consistente no único movimento da busca", "consistente nos %1 movimentos da busca",
                               "consistente em %1 dos %2 movimentos da busca"};
constexpr TEscopo kNaoConsistente{"não consistente no único movimento da busca",
                                  "não consistente nos %1 movimentos da busca",
                                  "não consistente em %1 dos %2 movimentos da busca"};
// A whole sentence, unlike the scopes above, which are pieces that ResumoDaVerificacao sets into
// "Heurística %1...".
constexpr TEscopo kAdmissivelEConsistente{"Heurística admissível e consistente no único estado que a busca tocou.",
                                          "Heurística admissível e consistente nos %1 estados que a busca tocou.",
                                          ""};

}  // namespace

// The three groups that come first follow the same order as in LugaresDosAchados, so sentence i
// and place i tell of the same finding. The closing sentences have no place and must stay last, or
// they would shift that pairing.
std::vector<std::string> FrasesDosAchados(const TVerificacaoHeuristica& v) {
    std::vector<std::string> frases;
    for (const size_t i : v.NaoAdmissiveis) frases.push_back(NaoAdmissivel(v.Estados[i]));
    for (const TMovimentoVerificado& m : v.Inconsistentes)
        frases.push_back(NaoConsistente(v.Estados[m.De], v.Estados[m.Para]));
    for (const size_t i : v.ForaDaFaixa) frases.push_back(FraseForaDaFaixa(v.Estados[i]));
    // More than kLimite steps left means at least kLimite + 1, so an H up to kLimite + 1 cannot
    // exceed them. Only a greater H stays undecided, which is why the two numbers in the sentence
    // differ by one.
    constexpr int32_t kLimite = TCustosRestantes::LimitePassos;
    if (!v.NaoDecididos.empty())
        frases.push_back(Formata(Tr("Não verificado: em %1 H passa de %2 e faltam mais de %3 passos."),
                                 Quantidade(static_cast<int64_t>(v.NaoDecididos.size()), "%1 estado", "%1 estados"),
                                 kLimite + 1, kLimite));
    if (!v.CustosCalculados)
        frases.emplace_back(
            Tr("A busca foi longe demais para contar os passos que faltam: só a consistência foi verificada."));
    return frases;
}

// In the order of the sentences.
std::vector<TLugarDoAchado> LugaresDosAchados(const TVerificacaoHeuristica& v) {
    std::vector<TLugarDoAchado> lugares;
    auto poe = [&](TipoDoAchado tipo, const TEstadoVerificado& e) {
        // Prefers the pick that took the state, then the one that generated it: Escolhido -1 with
        // Gerado 12 gives 12. When both are negative it falls back to pick 0, so Escolha is never
        // negative.
        lugares.push_back({tipo, e.Estado, e.Escolhido >= 0 ? e.Escolhido : std::max(e.Gerado, 0)});
    };
    for (const size_t i : v.NaoAdmissiveis) poe(TipoDoAchado::NaoAdmissivel, v.Estados[i]);
    for (const TMovimentoVerificado& m : v.Inconsistentes) poe(TipoDoAchado::NaoConsistente, v.Estados[m.De]);
    for (const size_t i : v.ForaDaFaixa) poe(TipoDoAchado::ForaDaFaixa, v.Estados[i]);
    return lugares;
}

std::string ResumoDaVerificacao(const TVerificacaoHeuristica& v) {
    // Final states are left out of the total, and so are the moves that enter one, so that the
    // counts told cover only what there is to verify.
    const auto estados = static_cast<size_t>(
        std::count_if(v.Estados.begin(), v.Estados.end(), [](const TEstadoVerificado& e) { return !e.Final; }));
    if (estados == 0) return std::string(Tr("A busca não tocou nenhum estado a verificar."));
    const auto movimentos = static_cast<size_t>(std::count_if(v.Movimentos.begin(), v.Movimentos.end(),
                                                              [&v](const TMovimentoVerificado& m) {
                                                                  return !v.Estados[m.Para].Final;
                                                              }));
    // No moves needs words of its own, as NoEscopo would otherwise speak of 0 moves.
    const std::string consistencia =
        movimentos == 0   ? std::string(Tr("sem movimento a verificar"))
        : v.Consistente() ? NoEscopo(kConsistente, movimentos, movimentos)
                          : NoEscopo(kNaoConsistente, v.Inconsistentes.size(), movimentos);
    // Without the costs only consistency can be told, so this returns before Admissivel() is
    // consulted.
    if (!v.CustosCalculados) return Formata(Tr("Heurística %1; admissibilidade não verificada."), consistencia);
    // When both hold, one sentence counting the states replaces the two pieces, and the count of
    // moves is not told.
    if (v.Admissivel() && v.Consistente()) return NoEscopo(kAdmissivelEConsistente, estados, estados);
    const std::string admissibilidade = v.Admissivel() ? NoEscopo(kAdmissivel, estados, estados)
                                                       : NoEscopo(kNaoAdmissivel, v.NaoAdmissiveis.size(), estados);
    // The case where both hold has already returned, so equal verdicts here mean that both fail
    // and are joined by "e". Different verdicts take "mas", as in not admissible in 3 of 41 states
    // but consistent in all moves.
    return Formata(v.Admissivel() == v.Consistente() ? Tr("Heurística %1 e %2.") : Tr("Heurística %1, mas %2."),
                   admissibilidade, consistencia);
}

TVerificacaoDaBusca VerificaBusca(const TBuscaNaPartida& busca, const TVariantePlanejador& variante) {
    TVerificacaoDaBusca verificada;
    // Returns with only the summary filled in; with no findings or places, the lists stay empty.
    if (busca.DetalheDescartado) {
        verificada.Resumo = Tr("O registro já descartou o detalhe desta busca: não há o que verificar.");
        return verificada;
    }
    // The scene and the variant feed the check, and the sentences, places and summary are all
    // drawn from its one result, which keeps them in agreement.
    verificada.Verificacao = VerificaHeuristica(DadosDaCena(busca.Cena), variante, busca.Busca);
    verificada.Achados = FrasesDosAchados(verificada.Verificacao);
    verificada.Lugares = LugaresDosAchados(verificada.Verificacao);
    verificada.Resumo = ResumoDaVerificacao(verificada.Verificacao);
    return verificada;
}

}  // namespace tardomil
