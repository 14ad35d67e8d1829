// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "exercicios/textos_exercicio.h"
#include "exercicios/tipos_de_questao.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/textos.h"
#include "planner/noh.h"
#include "planner/regras_movimento.h"

namespace tardomil {

namespace {

// The move asked about, with its surroundings. It holds references into the match's record, so it
// must not outlive the TPartidaDoExercicio it came from.
struct TMovimento {
    const TEscolhaRegistrada& Escolha;
    const TCandidatoRegistrado& Candidato;
    const TCenaRegistrada& Cena;
    bool SemTempo;
    // The G of the expanded node is the time the step starts; the robot would arrive at T() + 1.
    int64_t T() const { return Escolha.Noh.G; }
};

// Busca, Escolha and Movimento index the record without a check, so the question must already be
// known to fit this match.
TMovimento Movimento(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    const TBuscaNaPartida& entrada = partida.Busca(questao.Busca);
    const TEscolhaRegistrada& escolha = entrada.Busca.Escolhas[static_cast<size_t>(questao.Escolha)];
    return {escolha, escolha.Candidatos[static_cast<size_t>(questao.Movimento)], entrada.Cena,
            partida.Variante().Planejador == TipoPlanejador::SemTempo};
}

// Folds the planner's destinations into the answers a student can choose: a new node and the goal
// cell both count as kept, and each refusal keeps its own rule.
DestinoDoMovimento Categoria(DestinoCandidato destino) {
    switch (destino) {
        case DestinoCandidato::Novo:
        case DestinoCandidato::Objetivo: return DestinoDoMovimento::Mantido;
        case DestinoCandidato::Repetido: return DestinoDoMovimento::Repetido;
        case DestinoCandidato::RecusaBola: return DestinoDoMovimento::Bola;
        case DestinoCandidato::RecusaChegada: return DestinoDoMovimento::Chegada;
        case DestinoCandidato::RecusaCruzamento: break;
    }
    return DestinoDoMovimento::Cruzamento;
}

// Without time a state is a cell alone and opponents are walls, so the texts for a repeated state
// and for an arrival refusal change; the others hold for both kinds of planner.
std::string_view TextoDaAlternativa(DestinoDoMovimento destino, bool semTempo) {
    switch (destino) {
        case DestinoDoMovimento::Mantido: return Tr("Mantido: vira um nó aberto (ou é a célula objetivo)");
        case DestinoDoMovimento::Repetido:
            return Tr(semTempo ? "Repetido: a célula já estava na busca"
                               : "Repetido: o estado (célula, G) já estava na busca");
        case DestinoDoMovimento::Chegada:
            return Tr(semTempo ? "Recusado pela chegada: a célula de um adversário é parede"
                               : "Recusado pela chegada: um adversário previsto na célula nesse tempo");
        case DestinoDoMovimento::Cruzamento:
            return Tr("Recusado pelo cruzamento: trocaria de célula com um adversário");
        case DestinoDoMovimento::Bola: break;
    }
    return Tr("Recusado pela regra da bola: só se entra na bola a partir de uma posição de chute");
}

// The opponent whose rule refused the move, where the planner saw it as the step
// starts and as it ends: its first in the scene's order.
struct TQuemRecusa {
    // Counted from 0 in the scene's order, and -1 when no opponent was found; sentences show it
    // plus one.
    int32_t Indice = -1;
    TCelulaExata Agora;
    TCelulaExata Chegada;
};

// The record keeps which rule refused the move but not which opponent, so the rule is applied
// again to one opponent at a time until one gives the recorded destination.
TQuemRecusa QuemRecusa(const TMovimento& m) {
    // The move's place among the nine destinations; a negative one matches nobody and leads to the
    // empty result.
    const auto ordem = OrdemDoMovimento(m.Escolha.Noh.Celula, m.Candidato.Celula);
    const auto t = static_cast<int32_t>(m.T());
    for (size_t i = 0; i < m.Cena.Adversarios.size(); ++i) {
        const TAdversario& a = m.Cena.Adversarios[i];
        // Without time the planner takes each opponent's present cell as a wall.
        const TCelulaExata agora = m.SemTempo ? TCelulaExata{a.X, a.Y} : a.CelulaPrevista(t);
        // One step of the opponent's speed: seen at (6, 3) with speed (-1, 0), it arrives at (5,
        // 3). Without time both cells are the same.
        const TCelulaExata chegada = m.SemTempo ? agora : TCelulaExata{agora.X + a.Dx, agora.Y + a.Dy};
        // Fresh for each opponent, or a refusal left by one would be charged to the next.
        std::array<DestinoCandidato, 9> destinos{};
        RecusasDoAdversario(m.Escolha.Noh.Celula, agora, chegada, destinos);
        // The rule must be the recorded one: when the record says arrival, an opponent that would
        // refuse the move only by crossing is passed over.
        if (ordem >= 0 && destinos[static_cast<size_t>(ordem)] == m.Candidato.Destino)
            return {static_cast<int32_t>(i), agora, chegada};
    }
    return {};
}

std::string Celula(const TCelulaExata& c) { return TextoDaCelula(c.X, c.Y); }

// Marks are placed on a TEstado, so the coordinates are narrowed to 32 bits.
TEstado EmCelula(const TCelulaExata& c) { return {static_cast<int32_t>(c.X), static_cast<int32_t>(c.Y)}; }

// Returns the reason as a clause starting in lower case, for Veredito to put after its verdict,
// and adds to marcas the cells that show it. The same reason serves right and wrong answers.
std::string Razao(const TPartidaDoExercicio& partida, const TQuestao& questao, const TMovimento& m,
                  std::vector<TMarcaCampo>& marcas) {
    const std::string destino = TextoDaCelula(m.Candidato.Celula);
    const std::string origem = TextoDaCelula(m.Escolha.Noh.Celula);
    const int64_t depois = m.T() + 1;
    const auto tDepois = static_cast<int32_t>(depois);
    switch (m.Candidato.Destino) {
        case DestinoCandidato::Novo: {
            // The recorded destination gives no F here, so H is measured again at the arrival
            // time, with the scene of this search. F is then G + H in thousandths: arriving at 4
            // with H = 2.5 gives 4000 + 2500 = 6500.
            const double h = partida.MedidaDaBusca(questao.Busca).Mede(m.Candidato.Celula, tDepois);
            return Formata(Tr("o movimento é mantido: nenhuma regra o recusa e o estado %1 não estava na busca, então "
                              "vira um nó aberto com F = %2."),
                           TextoDoNoh(m.Candidato.Celula, depois),
                           TextoDeMilesimos(depois * 1000 + TNOH::EmMilesimos(h)));
        }
        case DestinoCandidato::Objetivo:
            return Formata(Tr("o movimento é mantido: %1 é a célula objetivo, e a busca termina ao gerá-la."), destino);
        case DestinoCandidato::Repetido:
            if (m.SemTempo) return Formata(Tr("o movimento é repetido: a célula %1 já estava na busca."), destino);
            return Formata(
                Tr("o movimento é repetido: o estado %1 já estava na busca, e o nó que já existia fica em seu lugar."),
                TextoDoNoh(m.Candidato.Celula, depois));
        case DestinoCandidato::RecusaBola:
            // Marks the cells from which entering the ball would have been allowed; they belong to
            // no moment, hence -1 for the time.
            for (const TEstado& alvo : m.Cena.Alvos) marcas.push_back({TipoMarca::PosicaoChute, alvo, -1});
            return Formata(
                Tr("o movimento é recusado pela regra da bola: %1 é a célula da bola, e %2 não é uma posição "
                   "de chute."),
                destino, origem);
        // Both refusals come from an opponent, which has to be found first; they go on below the
        // switch.
        case DestinoCandidato::RecusaChegada:
        case DestinoCandidato::RecusaCruzamento: break;
    }
    const TQuemRecusa quem = QuemRecusa(m);
    // When no opponent reproduces the recorded refusal, the sentence names none and no mark is
    // added.
    if (quem.Indice < 0) return std::string(Tr("o movimento é recusado por um adversário."));
    const int32_t adversario = quem.Indice + 1;
    const TAdversario& a = m.Cena.Adversarios[static_cast<size_t>(quem.Indice)];
    if (m.Candidato.Destino == DestinoCandidato::RecusaChegada) {
        // The opponent is marked where it blocks the move, at the arrival time, or with no time
        // when the planner treats it as a wall.
        marcas.push_back({TipoMarca::Adversario, EmCelula(quem.Chegada), m.SemTempo ? -1 : tDepois});
        if (m.SemTempo)
            return Formata(Tr("o movimento é recusado pela chegada: o adversário %1 está em %2, e sem tempo o "
                              "planejador toma a célula de cada adversário como parede."),
                           adversario, destino);
        return Formata(Tr("o movimento é recusado pela chegada: o adversário %1, em %2 com velocidade (%3, %4), estará "
                          "em %5 no tempo %6."),
                       adversario, TextoDaCelula(a.X, a.Y), a.Dx, a.Dy, Celula(quem.Chegada), depois);
    }
    // A crossing takes two marks, one at each end of the step: the robot goes from (4, 3) to (5,
    // 3) while the opponent goes from (5, 3) to (4, 3), so neither cell alone shows the clash.
    marcas.push_back({TipoMarca::Adversario, EmCelula(quem.Agora), static_cast<int32_t>(m.T())});
    marcas.push_back({TipoMarca::Adversario, EmCelula(quem.Chegada), tDepois});
    return Formata(
        Tr("o movimento é recusado pelo cruzamento: o adversário %1 passa de %2 para %3 entre os tempos %4 e "
           "%5, enquanto o robô faria o caminho inverso."),
        adversario, Celula(quem.Agora), Celula(quem.Chegada), m.T(), depois);
}

}  // namespace

TQuestaoPreparada PreparaCandidato(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    TQuestaoPreparada preparada;
    preparada.Questao = questao;
    const TMovimento m = Movimento(partida, questao);
    preparada.Enunciado =
        Formata(Tr("Na %1, a escolha %2 expande %3. O movimento para %4 (marcado), que chegaria "
                   "em t = %5: o que acontece com ele?"),
                NomeDaBusca(partida, questao.Busca), questao.Escolha, TextoDoNoh(m.Escolha.Noh.Celula, m.T()),
                TextoDaCelula(m.Candidato.Celula), m.T() + 1);
    // The alternatives follow the order of the word list, whatever the right answer. Each word is
    // converted back without a test, so the list and DestinoDoMovimentoDaPalavra must know the
    // same words.
    for (const std::string_view palavra : PalavrasDosDestinosDoMovimento()) {
        const DestinoDoMovimento destino = *DestinoDoMovimentoDaPalavra(palavra);
        preparada.Alternativas.push_back({std::string(palavra), std::string(TextoDaAlternativa(destino, m.SemTempo))});
    }
    TVistaDaQuestao& vista = preparada.Vista;
    vista.Busca = questao.Busca;
    vista.Escolha = questao.Escolha;
    vista.Tempo = static_cast<int32_t>(m.T());
    // The candidates carry their destinations, which are the answer, so the view leaves them out
    // and marks just the cell asked about.
    vista.MostraCandidatos = false;
    vista.Marcas.push_back({TipoMarca::Pergunta, m.Candidato.Celula, static_cast<int32_t>(m.T() + 1)});
    return preparada;
}

// The right answer is worked out again from the match rather than read from the prepared question,
// which leaves AlternativaCerta unset for this type.
TCorrecao CorrigeCandidato(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                           const TResposta& resposta) {
    const TQuestao& q = questao.Questao;
    const TMovimento m = Movimento(partida, q);
    const DestinoDoMovimento certo = Categoria(m.Candidato.Destino);
    // Null when the answer is of another kind, which then counts as not right; Veredito is told of
    // it apart from a wrong choice.
    const auto* dada = std::get_if<TRespostaMovimento>(&resposta);

    TCorrecao correcao;
    correcao.Certa = dada && dada->Destino == certo;
    correcao.Vista.Busca = q.Busca;
    correcao.Vista.Escolha = q.Escolha;
    correcao.Vista.Tempo = static_cast<int32_t>(m.T());
    correcao.Vista.Marcas.push_back({TipoMarca::Pergunta, m.Candidato.Celula, static_cast<int32_t>(m.T() + 1)});
    // Razao appends its marks to the view while the sentence is made, so they come after the mark
    // of the question. Certa has to be set before this line.
    correcao.Frase = Veredito(dada != nullptr, correcao.Certa, Razao(partida, q, m, correcao.Vista.Marcas));
    correcao.RespostaCerta = TextoDaAlternativa(certo, m.SemTempo);
    return correcao;
}

}  // namespace tardomil
