// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "exercicios/abertos_antes.h"
#include "exercicios/textos_exercicio.h"
#include "exercicios/tipos_de_questao.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/caminho.h"
#include "planner/noh.h"

namespace tardomil {

namespace {

// What the grader and both reason texts share about one pick: the search, the node taken and the
// open list just before it. Busca and Escolhido are references into the match, which must outlive
// this value.
struct TSituacao {
    const TRegistroBusca& Busca;
    const TNohRegistrado& Escolhido;
    std::vector<TNohAberto> Abertos;
    std::vector<TNohAberto> Empatados;  // the open nodes of least F
    // True when the variant breaks ties by the textbook order. It decides whether another node of
    // least F is accepted as an answer.
    bool Livro;
};

// Rebuilds the open list as it stood before the pick, using the same search's measure for the
// values. questao.Escolha is used as an index unchecked.
TSituacao Situacao(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    const TRegistroBusca& busca = partida.Busca(questao.Busca).Busca;
    std::vector<TNohAberto> abertos =
        AbertosAntesDaEscolha(busca, questao.Escolha, partida.MedidaDaBusca(questao.Busca));
    // The tied nodes must be taken out before the return statement moves abertos away.
    std::vector<TNohAberto> empatados = DeMenorF(abertos);
    return {busca, busca.Escolhas[static_cast<size_t>(questao.Escolha)].Noh, std::move(abertos), std::move(empatados),
            partida.Variante().Desempate == TipoDesempate::Livro};
}

// Finds an open node by cell and G together, since the same cell reached at another time is a
// different node. The pointer leads into nos and is valid only while that vector lives unchanged;
// null means no match.
const TNohAberto* Procura(const std::vector<TNohAberto>& nos, const TEstado& celula, int64_t g) {
    const auto achado =
        std::find_if(nos.begin(), nos.end(), [&](const TNohAberto& n) { return n.Celula == celula && n.G == g; });
    return achado == nos.end() ? nullptr : &*achado;
}

bool FoiEscolhidoAntes(const TSituacao& s, int32_t escolha, const TEstado& celula, int64_t g) {
    // Only the picks before index escolha are searched. For escolha 3 these are picks 0, 1 and 2,
    // so the pick being asked about is not reported as already closed.
    const auto fim = s.Busca.Escolhas.begin() + escolha;
    return std::any_of(s.Busca.Escolhas.begin(), fim,
                       [&](const TEscolhaRegistrada& e) { return e.Noh.Celula == celula && e.Noh.G == g; });
}

// Spells out the sum, for example F = 9 = G 5 + H 4. F and H are kept in thousandths and converted
// for display, while G is a plain number of steps.
std::string ComValores(const TNohAberto& noh) {
    return Formata("F = %1 = G %2 + H %3", TextoDeMilesimos(noh.FMilesimos), noh.G, TextoDeMilesimos(noh.HMilesimos));
}

// Explains a right answer. With exato false, escolhido is the learner's own node, which ties with
// the pick without being it, and s.Escolhido is the node the program took. With exato true both
// are the same node.
std::string RazaoDoCerto(const TSituacao& s, const TNohAberto& escolhido, bool exato) {
    const std::string escolha = TextoDoNoh(s.Escolhido.Celula, s.Escolhido.G);
    if (!exato)
        return Formata(Tr("%1 tem o menor F (%2), mas o programa desempatou de outro modo e escolheu %3."),
                       TextoDoNoh(escolhido.Celula, escolhido.G), TextoDeMilesimos(escolhido.FMilesimos), escolha);
    const std::string valores = ComValores(escolhido);
    // With a single node of least F no tie was broken, so the sentence can stop at the value of F.
    if (s.Empatados.size() <= 1) return Formata(Tr("%1 é o nó aberto de menor F (%2)."), escolha, valores);
    if (!s.Livro)
        return Formata(Tr("%1 é o nó aberto de menor F (%2); %3 nós empatavam nesse F, e a ordem do programa tomou "
                          "este."),
                       escolha, valores, s.Empatados.size());
    // How the textbook's order took the pick among the nodes of least F.
    const auto mesmoH = std::count_if(s.Empatados.begin(), s.Empatados.end(),
                                      [&](const TNohAberto& n) { return n.HMilesimos == escolhido.HMilesimos; });
    const std::string f = TextoDeMilesimos(escolhido.FMilesimos);
    // The count includes the pick itself, so 1 means that H alone settled the tie. With three
    // nodes of equal F and H of 2, 3 and 3, a pick with H 2 counts 1. With H of 2, 2 and 3 it
    // counts 2, and the order of entry has to be named as well.
    if (mesmoH <= 1)
        return Formata(Tr("%1 é o nó aberto de menor F (%2); entre os %3 de F = %4, é o de menor H."), escolha, valores,
                       s.Empatados.size(), f);
    return Formata(Tr("%1 é o nó aberto de menor F (%2); entre os %3 de F = %4, é o de menor H e, entre os %5 de "
                      "mesmo H, o primeiro a entrar na lista aberta."),
                   escolha, valores, s.Empatados.size(), f, mesmoH);
}

// Explains a wrong or absent answer by the first rule it fails: being open, having the least F,
// having the least H, and then having entered first. The order matters, because each later
// sentence takes the earlier rules as met.
std::string RazaoDoErrado(const TSituacao& s, int32_t escolha, const TRespostaNoh* resposta,
                          const TNohAberto& escolhido) {
    const std::string certa = TextoDoNoh(s.Escolhido.Celula, s.Escolhido.G);
    const std::string menor = TextoDeMilesimos(escolhido.FMilesimos);
    if (!resposta) return Formata(Tr("a busca escolhe %1, de %2."), certa, ComValores(escolhido));
    const std::string dada = TextoDoNoh(resposta->Celula, resposta->T);
    const TNohAberto* aberto = Procura(s.Abertos, resposta->Celula, resposta->T);
    if (!aberto) {
        // A node that is not open was either picked earlier, and so is closed, or is simply not on
        // the list. The learner is told which of the two it is.
        const bool fechado = FoiEscolhidoAntes(s, escolha, resposta->Celula, resposta->T);
        const bool um = s.Abertos.size() == 1;
        const std::string_view modelo =
            fechado ? (um ? "%1 já foi escolhido antes: é um nó fechado. A busca escolhe %2, de F = %3, o menor entre "
                            "os %4 nó aberto."
                          : "%1 já foi escolhido antes: é um nó fechado. A busca escolhe %2, de F = %3, o menor entre "
                            "os %4 nós abertos.")
                    : (um ? "%1 não está na lista aberta. A busca escolhe %2, de F = %3, o menor entre os %4 nó aberto."
                          : "%1 não está na lista aberta. A busca escolhe %2, de F = %3, o menor entre os %4 nós "
                            "abertos.");
        return Formata(Tr(modelo), dada, certa, menor, s.Abertos.size());
    }
    // This case can arise under either tie-break, because a node with a larger F is not a valid
    // pick in any of them.
    if (aberto->FMilesimos != escolhido.FMilesimos)
        return Formata(Tr(s.Empatados.size() == 1
                              ? "%1 está aberto com F = %2, mas %3 nó aberto tem F = %4 (marcados), e o A* escolhe "
                                "sempre um nó de F mínimo: %5."
                              : "%1 está aberto com F = %2, mas %3 nós abertos têm F = %4 (marcados), e o A* escolhe "
                                "sempre um nó de F mínimo: %5."),
                       dada, TextoDeMilesimos(aberto->FMilesimos), s.Empatados.size(), menor, certa);
    // Only the textbook order gets this far. Without it, CorrigeProximaEscolha accepts an open
    // node of equal F and asks for the reason of a right answer instead.
    if (aberto->HMilesimos != escolhido.HMilesimos)
        return Formata(Tr("%1 empata em F = %2, mas o desempate do livro prefere o menor H: %3 tem H = %4, e %1 tem "
                          "H = %5."),
                       dada, menor, certa, TextoDeMilesimos(escolhido.HMilesimos),
                       TextoDeMilesimos(aberto->HMilesimos));
    // F and H are both equal here and the node is still not the pick, which leaves the order of
    // entry as the only rule that separates them.
    return Formata(Tr("%1 empata em F = %2 e H = %3, e o desempate do livro toma o que entrou primeiro na lista "
                      "aberta: %4."),
                   dada, menor, TextoDeMilesimos(aberto->HMilesimos), certa);
}

}  // namespace

// Describes the search up to the previous pick and asks for the next one. The tie-break is stated
// in the question because it changes which answers are accepted.
TQuestaoPreparada PreparaProximaEscolha(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    TQuestaoPreparada preparada;
    preparada.Questao = questao;
    const TBuscaNaPartida& entrada = partida.Busca(questao.Busca);
    // questao.Escolha must be at least 1, which ConfereQuestao ensures for this type. Asking about
    // pick 3 reads index 2 and says that 3 picks were already taken, since the indices start at 0.
    const TEscolhaRegistrada& anterior = entrada.Busca.Escolhas[static_cast<size_t>(questao.Escolha - 1)];
    const bool livro = partida.Variante().Desempate == TipoDesempate::Livro;
    // What the search did so far, then what it is asked: two sentences, each whole.
    const std::string feito =
        Formata(Tr(questao.Escolha == 1 ? "Na %1, a busca já tomou %2 escolha, a última %3."
                                        : "Na %1, a busca já tomou %2 escolhas, a última %3."),
                NomeDaBusca(partida, questao.Busca), questao.Escolha, TextoDoNoh(anterior.Noh.Celula, anterior.Noh.G));
    preparada.Enunciado =
        feito + " " +
        std::string(Tr(livro ? "Qual nó ela escolhe agora? Dê a célula e a camada de tempo t (desempate do livro: "
                               "menor F, depois menor H, depois o primeiro a entrar)."
                             : "Qual nó ela escolhe agora? Dê a célula e a camada de tempo t (entre nós de mesmo F, "
                               "qualquer um de F mínimo vale)."));
    preparada.Vista.Busca = questao.Busca;
    // The inspector stays on the previous pick, because moving to questao.Escolha would show the
    // answer.
    preparada.Vista.Escolha = questao.Escolha - 1;
    preparada.Vista.Tempo = static_cast<int32_t>(anterior.Noh.G);
    // The open list's front, sorted, would show the answer at its head.
    preparada.Vista.MostraFrente = false;
    return preparada;
}

// Compares the answer with the rebuilt situation in two ways: as the very node picked, or as
// another open node of the same F. The result decides both the grade and which reason function
// writes the sentence.
TCorrecao CorrigeProximaEscolha(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                                const TResposta& resposta) {
    const TQuestao& q = questao.Questao;
    const TSituacao s = Situacao(partida, q);
    const TNohAberto* achado = Procura(s.Abertos, s.Escolhido.Celula, s.Escolhido.G);
    // The record and the open list rebuilt from it agree on every pick; the pick's own
    // values stand in should they not.
    const TNohAberto escolhido = achado
                                     ? *achado
                                     : TNohAberto{s.Escolhido.Celula, s.Escolhido.G, TNOH::EmMilesimos(s.Escolhido.H),
                                                  TNOH::EmMilesimos(s.Escolhido.F)};
    // Null for an absent answer or one of another kind. The tests that follow all check it before
    // reading the cell or the time.
    const auto* noh = std::get_if<TRespostaNoh>(&resposta);
    const bool exato = noh && noh->Celula == s.Escolhido.Celula && noh->T == s.Escolhido.G;
    const TNohAberto* dado = noh ? Procura(s.Abertos, noh->Celula, noh->T) : nullptr;
    // The values are compared as whole thousandths, so a tie is an exact integer match and does
    // not depend on floating-point rounding.
    const bool empatado = dado && dado->FMilesimos == escolhido.FMilesimos;

    TCorrecao correcao;
    // If the pick and another open node both have F = 9, naming the other node is right under the
    // program's own order and wrong under the textbook's. A right answer that is not exact must be
    // such a tie, so dado is not null when it is dereferenced below.
    correcao.Certa = exato || (empatado && !s.Livro);
    correcao.Frase = Veredito(noh != nullptr, correcao.Certa,
                              correcao.Certa ? RazaoDoCerto(s, exato ? escolhido : *dado, exato)
                                             : RazaoDoErrado(s, q.Escolha, noh, escolhido));
    // This is the node the search took, even when the learner's different node was accepted
    // through a tie.
    correcao.RespostaCerta = TextoDoNoh(s.Escolhido.Celula, s.Escolhido.G);

    TVistaDaQuestao& vista = correcao.Vista;
    vista.Busca = q.Busca;
    vista.Escolha = q.Escolha;
    vista.Tempo = static_cast<int32_t>(s.Escolhido.G);
    // Each mark carries its layer along with its cell, so two open nodes on the same cell at
    // different times stay distinct.
    for (const TNohAberto& n : s.Empatados)
        vista.Marcas.push_back({TipoMarca::MenorF, n.Celula, static_cast<int32_t>(n.G)});
    // The path has one cell for each time step, so the position in the vector serves as the layer
    // of the mark.
    const std::vector<TEstado> caminho = CaminhoAte(s.Busca, q.Escolha);
    for (size_t t = 0; t < caminho.size(); ++t)
        vista.Marcas.push_back({TipoMarca::Caminho, caminho[t], static_cast<int32_t>(t)});
    vista.Marcas.push_back({TipoMarca::Escolha, s.Escolhido.Celula, static_cast<int32_t>(s.Escolhido.G)});
    if (noh) vista.Marcas.push_back({TipoMarca::Resposta, noh->Celula, noh->T});
    return correcao;
}

}  // namespace tardomil
