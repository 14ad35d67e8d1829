// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/exercicio_preparado.h"

#include <utility>

#include "exercicios/arquivo_exercicio.h"
#include "exercicios/opcoes_do_exercicio.h"
#include "exercicios/sorteio_questoes.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

// Turns an exercise into a replayed match with questions ready to be asked and graded. Prepara
// checks the size, takes the hash, replays the match, turns requests into questions and prepares
// each one, returning the reason instead when a check fails. The result is shared as const, and a
// copy in another language uses the same match without replaying it.
TExercicioPreparado::TExercicioPreparado(TExercicio exercicio, std::string hash,
                                         std::shared_ptr<const TPartidaDoExercicio> partida)
    : exercicio_(std::move(exercicio)), hash_(std::move(hash)), partida_(std::move(partida)) {}

void TExercicioPreparado::PreparaQuestoes(const std::vector<TQuestao>& resolvidas) {
    for (size_t i = 0; i < resolvidas.size(); ++i) {
        // Mixes the seed with the question's position, so that each position has its own number
        // and the same exercise repeats it. Counting from 1 keeps the first question from getting
        // the bare seed; the unsigned product wraps by definition.
        const uint32_t sorteio = exercicio_.Semente ^ (0x85EBCA6Bu * static_cast<uint32_t>(i + 1));
        questoes_.push_back(PreparaQuestao(*partida_, resolvidas[i], sorteio));
    }
}

std::variant<std::shared_ptr<const TExercicioPreparado>, std::string> TExercicioPreparado::Prepara(
    TExercicio exercicio) {
    // Comes before the replay, so that a refused size costs none.
    if (std::string erro = ConfereTamanhoDaPartida(exercicio.Opcoes); !erro.empty()) return erro;
    // The hash and the match are made before exercicio is moved away. The hash covers the
    // questions as given, requests included.
    std::string hash = HashDoExercicio(exercicio);
    auto partida = std::make_shared<const TPartidaDoExercicio>(exercicio.Cena, exercicio.Opcoes, exercicio.Semente);
    std::shared_ptr<TExercicioPreparado> preparado(
        new TExercicioPreparado(std::move(exercicio), std::move(hash), std::move(partida)));
    if (preparado->partida_->LongaDemais())
        return Formata(Tr("a partida passa de %1 escolhas; um exercício precisa de uma partida mais curta (um timeout "
                          "ou um limite de busca menor)"),
                       TPartidaDoExercicio::EscolhasGuardadas);
    auto questoes =
        ResolveQuestoes(*preparado->partida_, preparado->exercicio_.Questoes, preparado->exercicio_.Semente);
    if (auto* erro = std::get_if<std::string>(&questoes)) return std::move(*erro);
    preparado->PreparaQuestoes(std::get<std::vector<TQuestao>>(questoes));
    return std::shared_ptr<const TExercicioPreparado>(std::move(preparado));
}

std::shared_ptr<const TExercicioPreparado> TExercicioPreparado::NoIdiomaAtual() const {
    std::shared_ptr<TExercicioPreparado> traduzido(new TExercicioPreparado(exercicio_, hash_, partida_));
    // Starts from the questions already drawn, in the same order, so each gets the same sorteio
    // again and nothing is drawn anew.
    traduzido->PreparaQuestoes(Resolvido().Questoes);
    return traduzido;
}

// hash_ still belongs to the exercise as given: once a request was replaced, HashDoExercicio of
// this copy gives another value.
TExercicio TExercicioPreparado::Resolvido() const {
    TExercicio resolvido = exercicio_;
    resolvido.Questoes.clear();
    for (const TQuestaoPreparada& questao : questoes_) resolvido.Questoes.push_back(questao.Questao);
    return resolvido;
}

TCorrecao TExercicioPreparado::Corrige(int32_t questao, const TResposta& resposta) const {
    // The namespace is needed: a bare Corrige would find this method and not the free function.
    return tardomil::Corrige(*partida_, Questao(questao), resposta);
}

}  // namespace tardomil
