// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/comparacao_busca.h"

#include <algorithm>

#include "inspecao/explicacao.h"
#include "inspecao/textos.h"
#include "simulation/busca_repetida.h"

namespace tardomil {

namespace {

// "Tempo com Manhattan (o do programa)", "Sem tempo: adversários como paredes".
std::string NomeEmPalavras(const TVariantePlanejador& variante) {
    const bool tempo = variante.Planejador == TipoPlanejador::Tempo;
    std::string nome = tempo ? "Tempo" : "Sem tempo";
    switch (variante.Heuristica) {
        case TipoHeuristica::Manhattan:
            if (tempo) nome += " com Manhattan";
            break;
        case TipoHeuristica::Chebyshev: nome += " com Chebyshev"; break;
        case TipoHeuristica::Zero: nome += " sem estimativa (H = 0)"; break;
        case TipoHeuristica::Expressao: nome += " com H = " + NomeDaHeuristica(variante); break;
    }
    if (!tempo) nome += ": adversários como paredes";
    if (variante.Desempate == TipoDesempate::Livro) nome += ", desempate do livro";
    if (variante == TVariantePlanejador{}) nome += " (o do programa)";
    return nome;
}

std::string DescricaoDoPlanejador(const TVariantePlanejador& variante) {
    std::string descricao = variante.Planejador == TipoPlanejador::Tempo
                                ? "Prevê onde cada adversário estará a cada passo; "
                                : "Só células: cada adversário é uma parede onde está agora; ";
    switch (variante.Heuristica) {
        case TipoHeuristica::Manhattan:
            return descricao + "H soma colunas e linhas, e pode passar dos passos que faltam.";
        case TipoHeuristica::Chebyshev: return descricao + "H conta passos de rei e nunca passa dos que faltam.";
        case TipoHeuristica::Zero: break;
        case TipoHeuristica::Expressao: return descricao + "H é a expressão escrita, medida até o objetivo da busca.";
    }
    return descricao + "sem H, a busca cresce só por G, como a de Dijkstra.";
}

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

// Each pick on the cell it fell on, or counted off the field and beyond the margin.
void MarcaCalor(TBuscaComparada& comparada) {
    for (const TEscolhaRegistrada& escolha : comparada.Busca.Escolhas) {
        const TEstado& celula = escolha.Noh.Celula;
        if (!TJanela::DentroDoCampo(celula.X, celula.Y)) ++comparada.ForaDoCampo;
        if (TVistaCelula* vista = comparada.Vistas.Em(celula.X, celula.Y))
            ++vista->Calor;
        else
            ++comparada.AlemDaMargem;
    }
}

std::string FraseDoEncontro(const std::optional<TEncontroPrevisto>& encontro) {
    if (!encontro) return " Não encontra nenhum adversário previsto.";
    std::string frase = " Encontraria o adversário ";
    frase += std::to_string(encontro->Colisao.Adversario + 1);
    frase += " previsto em " + TextoDaCelula(encontro->Colisao.Celula) + " no tempo " + std::to_string(encontro->Tempo);
    frase += encontro->Colisao.Cruzamento ? " (trocariam de célula)." : ".";
    return frase;
}

std::string FraseDaBusca(const TBuscaComparada& comparada) {
    std::string frase = comparada.Passos ? FraseDaRota(comparada.Busca.Rota, comparada.Escolhas())
                                         : "Sem rota em " + Contagem(comparada.Escolhas(), "escolha", "escolhas") + ".";
    if (comparada.Variante.Planejador == TipoPlanejador::SemTempo && comparada.Passos)
        frase += FraseDoEncontro(comparada.Encontro);
    if (comparada.ForaDoCampo > 0) {
        frase += ' ';
        frase += std::to_string(comparada.ForaDoCampo);
        frase += " das " + std::to_string(comparada.Escolhas()) + " escolhas";
        frase += comparada.ForaDoCampo == 1 ? " ficou fora do campo" : " ficaram fora do campo";
        if (comparada.AlemDaMargem > 0)
            frase += ", " + std::to_string(comparada.AlemDaMargem) + " além da margem desenhada";
        frase += '.';
    }
    return frase;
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
    return "A heurística de Manhattan superestima com passos diagonais: rota de " +
           Contagem(*programa, "passo", "passos") + ", a mais curta tem " + std::to_string(*maisCurta) + ".";
}

}  // namespace

TComparacaoBusca ComparaPlanejadores(const TBuscaNaPartida& entrada, int32_t limite,
                                     const std::optional<TVariantePlanejador>& daAluna) {
    TComparacaoBusca comparacao;
    TGradeInspetor grade;
    std::vector<TVariantePlanejador> variantes(kVariantesComparadas.begin(), kVariantesComparadas.end());
    if (daAluna) variantes.push_back(*daAluna);
    for (const TVariantePlanejador& variante : variantes) {
        TBuscaComparada& comparada = comparacao.Buscas.emplace_back();
        comparada.Variante = variante;
        comparada.Nome = NomeEmPalavras(variante);
        comparada.Descricao = DescricaoDoPlanejador(variante);
        comparada.Busca = RepeteBusca(entrada.Cena, limite, variante);
        if (comparada.Busca.Fim == FimDaBusca::Rota)
            comparada.Passos = static_cast<int32_t>(comparada.Busca.Rota.size()) - 1;
        if (variante.Planejador == TipoPlanejador::SemTempo)
            comparada.Encontro = PrimeiroEncontro(comparada.Busca.Rota, entrada.Cena.Adversarios);
        grade.Margem = std::max(grade.Margem, TGradeInspetor::Para(comparada.Busca.Escolhas).Margem);
    }
    for (TBuscaComparada& comparada : comparacao.Buscas) {
        comparada.Vistas.Limpa(grade);
        comparada.Vistas.MarcaCena(entrada.Cena, 0);
        comparada.Vistas.MarcaRota(comparada.Busca.Rota);
        comparada.Vistas.MarcaEsperas(comparada.Busca.Rota);
        MarcaCalor(comparada);
        for (const TVistaCelula& vista : comparada.Vistas.Celulas)
            comparacao.CalorMaximo = std::max(comparacao.CalorMaximo, vista.Calor);
        comparada.Frase = FraseDaBusca(comparada);
    }
    comparacao.TituloDaEscala = "Escolhas em cada célula, em qualquer tempo, numa escala logarítmica, a mesma nos " +
                                std::to_string(comparacao.Buscas.size()) + " campos";
    comparacao.FraseManhattan = FraseManhattan(comparacao.Buscas);
    return comparacao;
}

}  // namespace tardomil
