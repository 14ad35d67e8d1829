// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "exercicios/textos_exercicio.h"
#include "exercicios/tipos_de_questao.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/caminho.h"
#include "inspecao/textos.h"
#include "planner/noh.h"

namespace tardomil {

namespace {

// The values of one pick in thousandths, so that grading compares integers. Noh refers into the
// match's record and must not outlive it.
struct TValores {
    const TNohRegistrado& Noh;
    int64_t HMilesimos;
    int64_t Milesimos(CampoDoNoh campo) const {
        switch (campo) {
            // G counts whole steps and is scaled to the same unit as H. With G = 5 and H = 2500
            // thousandths, G gives 5000 and F gives 7500.
            case CampoDoNoh::G: return Noh.G * 1000;
            case CampoDoNoh::H: return HMilesimos;
            case CampoDoNoh::F: break;
        }
        return Noh.G * 1000 + HMilesimos;
    }
};

// H is measured again for the node's cell and time with the measure of that search, and is not
// read from the record's own H. F is then derived from this H, so the two answers agree with each
// other.
TValores Valores(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    const TNohRegistrado& noh = partida.Busca(questao.Busca).Busca.Escolhas[static_cast<size_t>(questao.Escolha)].Noh;
    const double h = partida.MedidaDaBusca(questao.Busca).Mede(noh.Celula, static_cast<int32_t>(noh.G));
    return {noh, TNOH::EmMilesimos(h)};
}

// Steps between two cells: the larger difference for king moves, the sum otherwise. From (5, 4) to
// (9, 7) that is 4 or 7. Widening to 64 bits before subtracting keeps the difference from
// overflowing.
int64_t Distancia(const TEstado& a, const TEstado& b, bool rei) {
    const int64_t dx = std::llabs(int64_t{a.X} - b.X);
    const int64_t dy = std::llabs(int64_t{a.Y} - b.Y);
    return rei ? std::max(dx, dy) : dx + dy;
}

// The cell a named heuristic measured to: the nearest of its goal cells, the first
// in their order among equals.
std::optional<TEstado> Destino(const TCenaRegistrada& cena, const TEstado& celula, bool rei) {
    const TEstado bola{cena.Bola.X, cena.Bola.Y};
    // King moves measure to the objective cell when it is not the ball's own cell. In the other
    // cases every cell of Alvos is a candidate.
    const std::vector<TEstado> destinos =
        rei && cena.Objetivo != bola ? std::vector<TEstado>{cena.Objetivo} : cena.Alvos;
    std::optional<TEstado> melhor;
    // The strict comparison keeps the earlier cell on a tie. With no candidates at all the result
    // stays empty, and OrigemDoH must handle that.
    for (const TEstado& d : destinos)
        if (!melhor || Distancia(celula, d, rei) < Distancia(celula, *melhor, rei)) melhor = d;
    return melhor;
}

// "|9 − 5| + |6 − 6|", or with max for king moves. Appended piece by piece: GCC 12
// warns falsely on a literal + a temporary string.
std::string Diferencas(const TEstado& de, const TEstado& para, bool rei) {
    // The destination is written before the starting cell in each difference. The bars make the
    // sign irrelevant, so the text agrees with Distancia.
    std::string texto = rei ? "max(|" : "|";
    ((((texto += std::to_string(para.X)) += " − ") += std::to_string(de.X)) += rei ? "|, |" : "| + |") +=
        std::to_string(para.Y);
    ((texto += " − ") += std::to_string(de.Y)) += rei ? "|)" : "|";
    return texto;
}

// Where H came from, for the marks and the sentence.
struct TOrigem {
    // A sentence ready to show, already translated, which CorrigeValor uses alone for H or after
    // the sum for F.
    std::string Razao;
    // Empty when H was not measured to any cell, in which case no destination is marked.
    std::optional<TEstado> Destino;
};

// Explains H according to the variant's heuristic. Zero and Expressao return inside the switch,
// while the two named distances leave it and share the code below, differing only in rei.
TOrigem OrigemDoH(const TPartidaDoExercicio& partida, const TQuestao& questao, const TValores& v) {
    const TBuscaNaPartida& entrada = partida.Busca(questao.Busca);
    const TVariantePlanejador& variante = partida.Variante();
    const TEstado& celula = v.Noh.Celula;
    const std::string h = TextoDeMilesimos(v.HMilesimos);
    switch (variante.Heuristica) {
        case TipoHeuristica::Zero: return {Formata(Tr("H = %1: a heurística zero não estima nada."), h), std::nullopt};
        case TipoHeuristica::Expressao: {
            // For an expression the measure itself reports the cell and the value behind H, so
            // Destino is not used. The sentence also reads variante.Expressao, which must be set
            // for this heuristic.
            const TOrigemDoH origem =
                partida.MedidaDaBusca(questao.Busca).Origem(celula, static_cast<int32_t>(v.Noh.G));
            if (entrada.Cena.Alvos.empty() &&
                entrada.Cena.Objetivo == TEstado{entrada.Cena.Bola.X, entrada.Cena.Bola.Y})
                return {Formata(Tr("H = %1: a cena não tem posição de chute."), h), std::nullopt};
            return {Formata(Tr("H = %1: o menor valor da expressão %2, medida até %3, é %4."), h,
                            variante.Expressao->Texto(), TextoDaCelula(origem.Destino), TextoDoValor(origem.Valor)),
                    origem.Destino};
        }
        case TipoHeuristica::Manhattan:
        case TipoHeuristica::Chebyshev: break;
    }
    const bool rei = variante.Heuristica == TipoHeuristica::Chebyshev;
    const std::optional<TEstado> destino = Destino(entrada.Cena, celula, rei);
    // The first test guards the dereference of destino further down. In the second case a
    // destination may exist, and it is still returned so that it can be marked.
    if (!destino || v.HMilesimos == 10000 * 1000) return {Formata(Tr("H = %1: não há para onde medir."), h), destino};
    // Repeats the condition used in Destino so that the wording fits the cell it chose. If one of
    // them changes, the other has to follow.
    const bool objetivo = rei && entrada.Cena.Objetivo != TEstado{entrada.Cena.Bola.X, entrada.Cena.Bola.Y};
    const std::string_view modelo = !rei ? "H = %1 = %2: colunas mais linhas até a posição de chute mais próxima, %3."
                                    : objetivo ? "H = %1 = %2: passos de rei até a célula objetivo %3."
                                               : "H = %1 = %2: passos de rei até a posição de chute mais próxima, %3.";
    return {Formata(Tr(modelo), Diferencas(celula, *destino, rei), h, TextoDaCelula(*destino)), destino};
}

// Explains G as the steps since the start and says how many of them were waits, counted along the
// path to the pick. With G = 7 and two waits, the sentence reports 7 steps, 2 of them waiting.
std::string RazaoDoG(const TPartidaDoExercicio& partida, const TQuestao& questao, const TValores& v) {
    const int32_t esperas = PassosDeEspera(CaminhoAte(partida.Busca(questao.Busca).Busca, questao.Escolha));
    // Chooses the singular wording. It is not needed in the last sentence, because two or more
    // waits already imply more than one step.
    const bool um = v.Noh.G == 1;
    if (esperas == 0)
        return Formata(
            Tr(um ? "G = %1: o nó está %1 passo depois do início." : "G = %1: o nó está %1 passos depois do início."),
            v.Noh.G);
    if (esperas == 1)
        return Formata(Tr(um ? "G = %1: o nó está %1 passo depois do início, um deles de espera."
                             : "G = %1: o nó está %1 passos depois do início, um deles de espera."),
                       v.Noh.G);
    return Formata(Tr("G = %1: o nó está %1 passos depois do início, %2 deles de espera."), v.Noh.G, esperas);
}

}  // namespace

TQuestaoPreparada PreparaValor(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    TQuestaoPreparada preparada;
    preparada.Questao = questao;
    const TNohRegistrado& noh = partida.Busca(questao.Busca).Busca.Escolhas[static_cast<size_t>(questao.Escolha)].Noh;
    // A question without a field asks for F. CorrigeValor applies the same default, and the two
    // must agree or the learner would be graded on another value.
    const CampoDoNoh campo = questao.Campo.value_or(CampoDoNoh::F);
    TVistaDaQuestao& vista = preparada.Vista;
    vista.Busca = questao.Busca;
    vista.Escolha = questao.Escolha;
    // These settings belong to the question only. The correction starts from a new view and does
    // not inherit them.
    vista.MostraValores = false;
    vista.MostraFrente = false;
    const std::string busca = NomeDaBusca(partida, questao.Busca);
    if (campo == CampoDoNoh::G) {
        // The layer would tell G; the path the inspector draws to the pick tells it too,
        // once counted.
        preparada.Enunciado = Formata(
            Tr("Na %1, a escolha %2 toma o nó em %3 (marcado). Qual é o seu G, os passos desde o início contando as "
               "esperas?"),
            busca, questao.Escolha, TextoDaCelula(noh.Celula));
        vista.Tempo = 0;
        vista.Marcas.push_back({TipoMarca::Pergunta, noh.Celula, -1});
    } else {
        const std::string no = TextoDoNoh(noh.Celula, noh.G);
        preparada.Enunciado =
            campo == CampoDoNoh::F
                ? Formata(Tr("Na %1, a escolha %2 toma o nó %3 (marcado). Qual é o seu F = G + H?"), busca,
                          questao.Escolha, no)
                : Formata(Tr("Na %1, a escolha %2 toma o nó %3 (marcado). Qual é o seu H, com a heurística %4?"), busca,
                          questao.Escolha, no, NomeDaHeuristica(partida.Variante()));
        // For F and H the layer is already given in the question's text, so the view and the mark
        // can show it.
        vista.Tempo = static_cast<int32_t>(noh.G);
        vista.Marcas.push_back({TipoMarca::Pergunta, noh.Celula, static_cast<int32_t>(noh.G)});
    }
    return preparada;
}

// Works out the right value in thousandths, grades the number given and explains it. The reason is
// built for every answer, right, wrong or absent, and Veredito receives it together with the
// grade.
TCorrecao CorrigeValor(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                       const TResposta& resposta) {
    const TQuestao& q = questao.Questao;
    const CampoDoNoh campo = q.Campo.value_or(CampoDoNoh::F);
    const TValores v = Valores(partida, q);
    const int64_t certo = v.Milesimos(campo);
    const auto* valor = std::get_if<TRespostaValor>(&resposta);
    // The order of the tests protects llround: a NaN, an infinity or a huge number is rejected
    // before it is converted. Below 1e12 the product stays under 1e15, which fits in 64 bits. An
    // answer of 7.0004 rounds to 7000 and is accepted for 7.
    const bool certa = valor && std::isfinite(valor->Valor) && std::abs(valor->Valor) < 1e12 &&
                       std::llround(valor->Valor * 1000) == certo;

    const TOrigem origem = OrigemDoH(partida, q, v);
    std::string razao;
    switch (campo) {
        // F needs both parts, the sum and then where H came from. With G = 5 and H = 4 the
        // sentence starts "F = G + H = 5 + 4 = 9."
        case CampoDoNoh::F:
            razao = Formata("F = G + H = %1 + %2 = %3. ", v.Noh.G, TextoDeMilesimos(v.HMilesimos),
                            TextoDeMilesimos(certo)) +
                    origem.Razao;
            break;
        case CampoDoNoh::H: razao = origem.Razao; break;
        case CampoDoNoh::G: razao = RazaoDoG(partida, q, v); break;
    }
    if (valor && !certa) (razao += ' ') += Formata(Tr("Você respondeu %1."), TextoDoValor(valor->Valor));

    TCorrecao correcao;
    correcao.Certa = certa;
    correcao.Frase = Veredito(valor != nullptr, certa, razao);
    correcao.RespostaCerta = TextoDeMilesimos(certo);
    TVistaDaQuestao& vista = correcao.Vista;
    vista.Busca = q.Busca;
    vista.Escolha = q.Escolha;
    vista.Tempo = static_cast<int32_t>(v.Noh.G);
    vista.Marcas.push_back({TipoMarca::Pergunta, v.Noh.Celula, static_cast<int32_t>(v.Noh.G)});
    // G is justified by the path, one marked cell for each layer from 0 to the pick. F and H are
    // justified by the cell that H was measured to.
    if (campo == CampoDoNoh::G) {
        const std::vector<TEstado> caminho = CaminhoAte(partida.Busca(q.Busca).Busca, q.Escolha);
        for (size_t t = 0; t < caminho.size(); ++t)
            vista.Marcas.push_back({TipoMarca::Caminho, caminho[t], static_cast<int32_t>(t)});
    } else if (origem.Destino) {
        // The mark has -1 in place of a layer, because the destination is a cell and not a node at
        // a given time.
        vista.Marcas.push_back({TipoMarca::PosicaoChute, *origem.Destino, -1});
    }
    return correcao;
}

}  // namespace tardomil
