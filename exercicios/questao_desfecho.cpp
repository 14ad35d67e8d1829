// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "exercicios/textos_exercicio.h"
#include "exercicios/tipos_de_questao.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/caminho.h"
#include "inspecao/explicacao.h"
#include "simulation/gerador_aleatorio.h"

namespace tardomil {

namespace {

// Other searches' sentences offered at most; the nearest to the search asked about.
constexpr int32_t kOutrasBuscas = 8;
// Wrong sentences shown at most; with the right one, a question has up to four alternatives.
constexpr size_t kDistratores = 3;
// The cells refused most often, marked where the search was stopped.
constexpr size_t kRecusasMarcadas = 5;

// The search as it would read had it ended otherwise: with a route one step shorter
// or longer, at the bound, with the open list run empty, or with a route to where it
// stopped.
std::vector<std::string> Variacoes(const TPartidaDoExercicio& partida, const TBuscaNaPartida& entrada) {
    std::vector<std::string> frases;
    const TRegistroBusca& busca = entrada.Busca;
    // Changes only the ending in a copy of the search and has ExplicaBusca describe it, so a wrong
    // sentence is worded just like a right one. The record itself stays as it was.
    const auto comFim = [&](FimDaBusca fim, std::vector<TEstado> rota, int32_t escolhas) {
        TBuscaNaPartida outra = entrada;
        outra.Busca.Fim = fim;
        outra.Busca.Rota = std::move(rota);
        outra.Escolhas = escolhas;
        frases.push_back(ExplicaBusca(outra));
    };
    if (busca.Fim == FimDaBusca::Rota) {
        std::vector<TEstado> curta = busca.Rota;
        // Dropping the second state keeps both the start and the end, which takes at least three
        // states: a route of 5 becomes one of 4.
        if (curta.size() > 2) {
            curta.erase(curta.begin() + 1);
            comFim(FimDaBusca::Rota, curta, entrada.Escolhas);
        }
        std::vector<TEstado> longa = busca.Rota;
        if (!longa.empty()) {
            // Repeating the first state lengthens the route by one without touching its end.
            longa.insert(longa.begin(), longa.front());
            comFim(FimDaBusca::Rota, longa, entrada.Escolhas);
        }
    } else if (!busca.Escolhas.empty()) {
        // For a search that found no route, one is made up: the path to the last node expanded,
        // then the goal cell. It needs at least one pick, hence the test above.
        std::vector<TEstado> rota = CaminhoAte(busca, static_cast<int32_t>(busca.Escolhas.size()) - 1);
        rota.push_back(entrada.Cena.Objetivo);
        comFim(FimDaBusca::Rota, rota, entrada.Escolhas);
    }
    // Only endings the search did not have are added. The one at the bound takes the bound as its
    // number of picks, to agree with what it says.
    if (busca.Fim != FimDaBusca::Limite) comFim(FimDaBusca::Limite, {}, partida.LimiteBusca());
    if (busca.Fim != FimDaBusca::Esgotada) comFim(FimDaBusca::Esgotada, {}, entrada.Escolhas);
    return frases;
}

// Gathers wrong sentences from the variations first and then from the neighbouring searches. The
// window shifts at the start of the match but shrinks at its end: for b = 10 it is 6 to 14, for b
// = 1 it is 0 to 8, and for the last of 20 searches, b = 19, just 15 to 19.
std::vector<std::string> Distratores(const TPartidaDoExercicio& partida, int32_t b, const std::string& certa) {
    std::vector<std::string> frases = Variacoes(partida, partida.Busca(b));
    const int32_t primeira = std::max(0, b - kOutrasBuscas / 2);
    const int32_t ultima = std::min(partida.NumBuscas(), primeira + kOutrasBuscas + 1);
    for (int32_t outra = primeira; outra < ultima; ++outra)
        if (outra != b) frases.push_back(ExplicaBusca(partida.Busca(outra)));
    // Two searches can read alike. A sentence equal to the right one would be graded wrong though
    // true, and a repeated one would waste an alternative, so both are dropped.
    std::vector<std::string> distintas;
    for (std::string& frase : frases)
        if (frase != certa && std::find(distintas.begin(), distintas.end(), frase) == distintas.end())
            distintas.push_back(std::move(frase));
    return distintas;
}

// A Fisher-Yates shuffle from the end: each place swaps with one drawn at or before it, which
// relies on Sorteia(i) giving an index below i. Lists of no or one item draw nothing.
template <typename T>
void Embaralha(std::vector<T>& itens, TGeradorAleatorio& gerador) {
    for (size_t i = itens.size(); i > 1; --i) std::swap(itens[i - 1], itens[gerador.Sorteia(static_cast<uint32_t>(i))]);
}

}  // namespace

TQuestaoPreparada PreparaDesfecho(const TPartidaDoExercicio& partida, const TQuestao& questao, uint32_t sorteio) {
    TQuestaoPreparada preparada;
    preparada.Questao = questao;
    preparada.Enunciado = Formata(Tr("Como termina a %1?"), NomeDaBusca(partida, questao.Busca));
    const std::string certa = ExplicaBusca(partida.Busca(questao.Busca));
    std::vector<std::string> frases = Distratores(partida, questao.Busca, certa);
    TGeradorAleatorio gerador;
    // The choice and the order of the alternatives both draw from this one generator, seeded by
    // sorteio, so adding or moving a draw changes the questions that existing seeds give.
    gerador.Semeia(sorteio);
    // Shuffled before the cut, so that the three kept come from all the candidates and not just
    // the first variations. The right sentence joins after the cut, which could otherwise drop it,
    // and the second shuffle hides its place.
    Embaralha(frases, gerador);
    frases.resize(std::min(frases.size(), kDistratores));
    frases.push_back(certa);
    Embaralha(frases, gerador);
    for (size_t i = 0; i < frases.size(); ++i) {
        // Finding it by its text is enough, because Distratores left out every sentence equal to
        // it.
        if (frases[i] == certa) preparada.AlternativaCerta = static_cast<int32_t>(i);
        preparada.Alternativas.push_back({std::to_string(i), frases[i]});
    }
    TVistaDaQuestao& vista = preparada.Vista;
    vista.Busca = questao.Busca;
    // The view opens at the first pick, without the explanation, which would tell the ending asked
    // about.
    vista.Escolha = 0;
    vista.Tempo = 0;
    vista.MostraFrente = false;
    vista.MostraExplicacao = false;
    return preparada;
}

// The answer is an index into the alternatives as prepared, so it must be graded against the same
// prepared question it was given to.
TCorrecao CorrigeDesfecho(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                          const TResposta& resposta) {
    const TQuestao& q = questao.Questao;
    const TBuscaNaPartida& entrada = partida.Busca(q.Busca);
    const auto* dada = std::get_if<TRespostaAlternativa>(&resposta);
    const std::string& certa = questao.Alternativas[static_cast<size_t>(questao.AlternativaCerta)].Texto;

    TCorrecao correcao;
    correcao.Certa = dada && dada->Indice == questao.AlternativaCerta;
    // A right answer is confirmed with the sentence alone; otherwise it is introduced as how the
    // search really ends.
    correcao.Frase = Veredito(dada != nullptr, correcao.Certa,
                              correcao.Certa ? certa : Formata(Tr("a busca termina assim: %1"), certa));
    correcao.RespostaCerta = certa;
    TVistaDaQuestao& vista = correcao.Vista;
    vista.Busca = q.Busca;
    // The view moves to the last pick, where the search ended; with no picks this is -1, and the
    // time is then 0 because back() on an empty list is undefined.
    vista.Escolha = static_cast<int32_t>(entrada.Busca.Escolhas.size()) - 1;
    vista.Tempo = vista.Escolha < 0 ? 0 : static_cast<int32_t>(entrada.Busca.Escolhas.back().Noh.G);
    vista.MostraRota = true;
    // A state's place in the route is also its time: the start is marked 0, the next state 1.
    for (size_t t = 0; t < entrada.Busca.Rota.size(); ++t)
        vista.Marcas.push_back({TipoMarca::Rota, entrada.Busca.Rota[t], static_cast<int32_t>(t)});
    // Without a route, the marks show what the robot was trying to reach and what stood in its
    // way.
    if (entrada.Busca.Fim != FimDaBusca::Rota) {
        for (const TEstado& alvo : entrada.Cena.Alvos) vista.Marcas.push_back({TipoMarca::PosicaoChute, alvo, -1});
        size_t marcadas = 0;
        // Refusals by the ball rule are passed over before the counter moves, so they do not use
        // up any of the five marks.
        for (const TRecusaContada& recusa : ContaRecusas(entrada.Busca))
            if (recusa.Destino != DestinoCandidato::RecusaBola && marcadas++ < kRecusasMarcadas)
                vista.Marcas.push_back({TipoMarca::Adversario, recusa.Celula, -1});
    }
    return correcao;
}

}  // namespace tardomil
