// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/comparacao_busca.h"

#include <algorithm>

#include "inspecao/textos.h"
#include "simulation/busca_repetida.h"

namespace tardomil {

namespace {

std::vector<TEstado> PrevistosEm(const std::vector<TAdversario>& adversarios, int32_t tempo) {
    std::vector<TEstado> celulas;
    for (const TAdversario& a : adversarios) celulas.push_back(a.CelulaApos(tempo));
    return celulas;
}

// The route's first step that the opponents, moving as predicted, make a collision.
std::optional<TEncontroPrevisto> PrimeiroEncontro(const std::vector<TEstado>& rota,
                                                  const std::vector<TAdversario>& adversarios) {
    for (size_t t = 0; t + 1 < rota.size(); ++t) {
        const auto tempo = static_cast<int32_t>(t);
        const std::vector<TColisao> colisoes =
            ColisoesDoPasso(rota[t], rota[t + 1], PrevistosEm(adversarios, tempo), PrevistosEm(adversarios, tempo + 1));
        if (!colisoes.empty()) return TEncontroPrevisto{colisoes.front(), tempo + 1};
    }
    return std::nullopt;
}

void ContaCalor(TBuscaComparada& comparada) {
    for (const TEscolhaRegistrada& escolha : comparada.Busca.Escolhas) {
        const TEstado& celula = escolha.Noh.Celula;
        auto achada = std::find_if(comparada.Calor.begin(), comparada.Calor.end(),
                                   [&celula](const TCalorDaCelula& c) { return c.Celula == celula; });
        if (achada == comparada.Calor.end()) achada = comparada.Calor.insert(achada, {celula, 0});
        comparada.CalorMaximo = std::max(comparada.CalorMaximo, ++achada->Escolhas);
    }
}

std::string FraseDaRota(const TBuscaComparada& comparada) {
    std::string frase =
        NomeDaVariante(comparada.Variante) + ": " + Contagem(comparada.Escolhas(), "escolha", "escolhas") + ", ";
    if (!comparada.Passos) return frase + "sem rota";
    frase += "rota de " + Contagem(*comparada.Passos, "passo", "passos");
    if (comparada.Variante.Planejador == TipoPlanejador::Tempo) return frase;
    if (!comparada.Encontro) return frase + "; não encontra nenhum adversário previsto";
    const TEncontroPrevisto& e = *comparada.Encontro;
    return frase + "; encontraria o adversário " + std::to_string(e.Colisao.Adversario + 1) + " previsto em " +
           TextoDaCelula(e.Colisao.Celula) + " no tempo " + std::to_string(e.Tempo) +
           (e.Colisao.Cruzamento ? " (trocariam de célula)" : "");
}

// The program's route against the shortest that an estimate which never exceeds the
// steps left finds.
std::string FraseManhattan(const std::vector<TBuscaComparada>& buscas) {
    std::optional<int32_t> programa;
    std::optional<int32_t> maisCurta;
    for (const TBuscaComparada& b : buscas) {
        if (b.Variante.Planejador != TipoPlanejador::Tempo || !b.Passos) continue;
        if (b.Variante.Heuristica == TipoHeuristica::Manhattan)
            programa = b.Passos;
        else
            maisCurta = std::min(maisCurta.value_or(*b.Passos), *b.Passos);
    }
    if (!programa || !maisCurta || *programa <= *maisCurta) return {};
    return "a heurística de Manhattan superestima com passos diagonais: rota de " +
           Contagem(*programa, "passo", "passos") + ", a mais curta tem " + std::to_string(*maisCurta);
}

}  // namespace

TComparacaoBusca ComparaPlanejadores(const TBuscaNaPartida& entrada, int32_t limite) {
    TComparacaoBusca comparacao;
    for (const TVariantePlanejador& variante : kVariantesComparadas) {
        TBuscaComparada& comparada = comparacao.Buscas.emplace_back();
        comparada.Variante = variante;
        comparada.Busca = RepeteBusca(entrada.Cena, limite, variante);
        if (comparada.Busca.Fim == FimDaBusca::Rota)
            comparada.Passos = static_cast<int32_t>(comparada.Busca.Rota.size()) - 1;
        ContaCalor(comparada);
        if (variante.Planejador == TipoPlanejador::SemTempo)
            comparada.Encontro = PrimeiroEncontro(comparada.Busca.Rota, entrada.Cena.Adversarios);
        comparada.Frase = FraseDaRota(comparada);
    }
    comparacao.FraseManhattan = FraseManhattan(comparacao.Buscas);
    return comparacao;
}

}  // namespace tardomil
