// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/comparacao_busca.h"

#include <algorithm>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/explicacao.h"
#include "inspecao/textos.h"
#include "simulation/busca_repetida.h"

namespace tardomil {

namespace {

// "Tempo com Manhattan (o do programa)", "Sem tempo: adversários como paredes".
std::string NomeEmPalavras(const TVariantePlanejador& variante) {
    // Planner and heuristic together choose a whole phrase, rather than joined pieces, so that
    // each can be translated as a unit.
    const bool tempo = variante.Planejador == TipoPlanejador::Tempo;
    std::string nome;
    switch (variante.Heuristica) {
        case TipoHeuristica::Manhattan:
            nome = tempo ? Tr("Tempo com Manhattan") : Tr("Sem tempo: adversários como paredes");
            break;
        case TipoHeuristica::Chebyshev:
            nome = tempo ? Tr("Tempo com Chebyshev") : Tr("Sem tempo com Chebyshev: adversários como paredes");
            break;
        case TipoHeuristica::Zero:
            nome = tempo ? Tr("Tempo sem estimativa (H = 0)")
                         : Tr("Sem tempo sem estimativa (H = 0): adversários como paredes");
            break;
        case TipoHeuristica::Expressao:
            nome = Formata(tempo ? Tr("Tempo com H = %1") : Tr("Sem tempo com H = %1: adversários como paredes"),
                           NomeDaHeuristica(variante));
            break;
    }
    // The suffixes wrap the name built so far, so the tie-break comes before the program's own
    // mark when both apply.
    if (variante.Desempate == TipoDesempate::Livro) nome = Formata(Tr("%1, desempate do livro"), nome);
    // A default-constructed variant stands for the program's planner, so changing the defaults
    // moves this mark.
    if (variante == TVariantePlanejador{}) nome = Formata(Tr("%1 (o do programa)"), nome);
    return nome;
}

// Two clauses of their own, on what it searches and on its H.
std::string DescricaoDoPlanejador(const TVariantePlanejador& variante) {
    std::string descricao(variante.Planejador == TipoPlanejador::Tempo
                              ? Tr("Prevê onde cada adversário estará a cada passo")
                              : Tr("Só células: cada adversário é uma parede onde está agora"));
    descricao += "; ";
    switch (variante.Heuristica) {
        case TipoHeuristica::Manhattan: return descricao + std::string(Tr("H soma colunas e linhas, e pode passar dos passos que faltam."));
        case TipoHeuristica::Chebyshev: return descricao + std::string(Tr("H conta passos de rei e nunca passa dos que faltam."));
        // Zero has its sentence after the switch.
        case TipoHeuristica::Zero: break;
        case TipoHeuristica::Expressao: return descricao + std::string(Tr("H é a expressão escrita, medida até o objetivo da busca."));
    }
    return descricao + std::string(Tr("sem H, a busca cresce só por G, como a de Dijkstra."));
}

std::vector<TEstado> PrevistosEm(const std::vector<TAdversario>& adversarios, int32_t tempo) {
    std::vector<TEstado> celulas;
    // The cells keep the opponents' order, so index i here is opponent i.
    for (const TAdversario& a : adversarios) celulas.push_back(a.CelulaApos(tempo));
    return celulas;
}

// The route's first step that the opponents, moving as predicted, make a collision.
std::optional<TEncontroPrevisto> PrimeiroEncontro(const std::vector<TEstado>& rota,
                                                  const std::vector<TAdversario>& adversarios) {
    // Written as t + 1 < size because the size is unsigned: size - 1 would wrap on an empty route.
    // A route of one cell has no step to test either.
    for (size_t t = 0; t + 1 < rota.size(); ++t) {
        const auto tempo = static_cast<int32_t>(t);
        // Both the predicted cells before the step and those after it are given, as a swap of
        // cells shows only when the two times are compared.
        const std::vector<TColisao> colisoes =
            ColisoesDoPasso(rota[t], rota[t + 1], PrevistosEm(adversarios, tempo), PrevistosEm(adversarios, tempo + 1));
        // The time kept is that of arrival: a collision between rota[2] and rota[3] is reported at
        // 3. When several opponents collide in that step, the first one listed is kept.
        if (!colisoes.empty()) return TEncontroPrevisto{colisoes.front(), tempo + 1};
    }
    return std::nullopt;
}

// Each pick on the cell it fell on, or counted off the field and beyond the margin.
void MarcaCalor(TBuscaComparada& comparada) {
    for (const TEscolhaRegistrada& escolha : comparada.Busca.Escolhas) {
        const TEstado& celula = escolha.Noh.Celula;
        // Being off the field and being beyond the margin are separate tests: a pick off the field
        // but within the margin is counted here and still adds heat to its cell.
        if (!TJanela::DentroDoCampo(celula.X, celula.Y)) ++comparada.ForaDoCampo;
        // Em gives no cell for a position outside the grid, and such a pick goes to AlemDaMargem
        // instead.
        if (TVistaCelula* vista = comparada.Vistas.Em(celula.X, celula.Y))
            ++vista->Calor;
        else
            ++comparada.AlemDaMargem;
    }
}

std::string FraseDoEncontro(const std::optional<TEncontroPrevisto>& encontro) {
    if (!encontro) return std::string(Tr("Não encontra nenhum adversário previsto."));
    // Opponents are indexed from 0 but shown from 1, so index 0 reads as "adversário 1".
    return Formata(encontro->Colisao.Cruzamento
                       ? Tr("Encontraria o adversário %1 previsto em %2 no tempo %3 (trocariam de célula).")
                       : Tr("Encontraria o adversário %1 previsto em %2 no tempo %3."),
                   encontro->Colisao.Adversario + 1, TextoDaCelula(encontro->Colisao.Celula), encontro->Tempo);
}

// Called only when ForaDoCampo is above 0. With 10 picks, 3 off the field and 1 of those beyond
// the margin, it says that 3 of the 10 were off the field, 1 past the margin drawn.
std::string FraseForaDoCampo(const TBuscaComparada& comparada) {
    const bool uma = comparada.ForaDoCampo == 1;
    if (comparada.AlemDaMargem == 0)
        return Formata(uma ? Tr("%1 das %2 escolhas ficou fora do campo.") : Tr("%1 das %2 escolhas ficaram fora do campo."),
                       comparada.ForaDoCampo, comparada.Escolhas());
    return Formata(uma ? Tr("%1 das %2 escolhas ficou fora do campo, %3 além da margem desenhada.")
                       : Tr("%1 das %2 escolhas ficaram fora do campo, %3 além da margem desenhada."),
                   comparada.ForaDoCampo, comparada.Escolhas(), comparada.AlemDaMargem);
}

// Sentences of their own, one after another.
std::string FraseDaBusca(const TBuscaComparada& comparada) {
    std::string frase =
        comparada.Passos ? FraseDaRota(comparada.Busca.Rota, comparada.Escolhas())
                         : Formata(Tr("Sem rota em %1."), Quantidade(comparada.Escolhas(), "%1 escolha", "%1 escolhas"));
    // Requires a route: without one Encontro is empty too, and the sentence would claim that no
    // opponent is met.
    if (comparada.Variante.Planejador == TipoPlanejador::SemTempo && comparada.Passos)
        frase += ' ' + FraseDoEncontro(comparada.Encontro);
    if (comparada.ForaDoCampo > 0) frase += ' ' + FraseForaDoCampo(comparada);
    return frase;
}

// The program's route against the shortest that an estimate which never exceeds the
// steps left finds.
std::string FraseManhattan(const std::vector<TBuscaComparada>& buscas) {
    std::optional<int32_t> programa;
    std::optional<int32_t> maisCurta;
    for (const TBuscaComparada& b : buscas) {
        // Planners without time are left out, since their routes ignore how the opponents move and
        // their lengths do not compare.
        if (b.Variante.Planejador != TipoPlanejador::Tempo || !b.Passos) continue;
        if (b.Variante.Heuristica == TipoHeuristica::Manhattan)
            programa = b.Passos;
        else
            maisCurta = std::min(maisCurta.value_or(*b.Passos), *b.Passos);
    }
    // Says nothing unless both lengths exist and the program's is strictly longer: 9 steps against
    // 7 give the sentence, 7 against 7 give an empty string.
    if (!programa || !maisCurta || *programa <= *maisCurta) return {};
    return Formata(Tr("A heurística de Manhattan superestima com passos diagonais: rota de %1, a mais curta tem %2."),
                   Quantidade(*programa, "%1 passo", "%1 passos"), *maisCurta);
}

}  // namespace

// Works in two passes. The first runs all the searches and finds the widest margin any of them
// needs; the second marks the fields, which can start only when that shared grid is known.
TComparacaoBusca ComparaPlanejadores(const TBuscaNaPartida& entrada, int32_t limite,
                                     const std::optional<TVariantePlanejador>& daAluna) {
    TComparacaoBusca comparacao;
    TGradeInspetor grade;
    std::vector<TVariantePlanejador> variantes(kVariantesComparadas.begin(), kVariantesComparadas.end());
    // The learner's planner goes last, so the fixed ones keep their places in Buscas.
    if (daAluna) variantes.push_back(*daAluna);
    for (const TVariantePlanejador& variante : variantes) {
        // This reference holds only until the next emplace_back, which may move the vector's
        // elements, so it is not kept beyond the iteration.
        TBuscaComparada& comparada = comparacao.Buscas.emplace_back();
        comparada.Variante = variante;
        comparada.Busca = RepeteBusca(entrada.Cena, limite, variante);
        // A route lists its cells with the start included, so 8 cells are 7 steps. Any other
        // ending leaves Passos empty, which the sentences read as no route.
        if (comparada.Busca.Fim == FimDaBusca::Rota)
            comparada.Passos = static_cast<int32_t>(comparada.Busca.Rota.size()) - 1;
        if (variante.Planejador == TipoPlanejador::SemTempo)
            comparada.Encontro = PrimeiroEncontro(comparada.Busca.Rota, entrada.Cena.Adversarios);
        // The margin only grows, so the grid ends up wide enough for the search that needs the
        // most.
        grade.Margem = std::max(grade.Margem, TGradeInspetor::Para(comparada.Busca.Escolhas).Margem);
    }
    for (TBuscaComparada& comparada : comparacao.Buscas) {
        // Sets up the cells of the shared grid, so it comes before the marks and the heat that are
        // written on them.
        comparada.Vistas.Limpa(grade);
        comparada.Vistas.MarcaCena(entrada.Cena, 0);
        comparada.Vistas.MarcaRota(comparada.Busca.Rota);
        comparada.Vistas.MarcaEsperas(comparada.Busca.Rota);
        MarcaCalor(comparada);
        // The maximum runs across all the fields, not one at a time, so the same heat means the
        // same count in each.
        for (const TVistaCelula& vista : comparada.Vistas.Celulas)
            comparacao.CalorMaximo = std::max(comparacao.CalorMaximo, vista.Calor);
    }
    // Comes last because the sentences read the steps, the encounters and the off-field counts
    // gathered above.
    RedigeComparacao(comparacao);
    return comparacao;
}

// Reads only the stored results and overwrites the texts, so after a change of language it can be
// called again without repeating a search.
void RedigeComparacao(TComparacaoBusca& comparacao) {
    for (TBuscaComparada& comparada : comparacao.Buscas) {
        comparada.Nome = NomeEmPalavras(comparada.Variante);
        comparada.Descricao = DescricaoDoPlanejador(comparada.Variante);
        comparada.Frase = FraseDaBusca(comparada);
    }
    comparacao.TituloDaEscala =
        Formata(Tr("Escolhas em cada célula, em qualquer tempo, numa escala logarítmica, a mesma nos %1 campos"),
                comparacao.Buscas.size());
    // Built from the whole list, because it compares one search with the others.
    comparacao.FraseManhattan = FraseManhattan(comparacao.Buscas);
}

}  // namespace tardomil
