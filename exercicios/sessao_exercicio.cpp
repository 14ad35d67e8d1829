// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/sessao_exercicio.h"

#include <cmath>
#include <utility>

#include "exercicios/correcao_turma.h"
#include "exercicios/instante.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

namespace {

// What kind of answer a question takes, and how the learner is told so.
struct TTipoDaResposta {
    // Position of the expected alternative in TResposta, where 0 is the unanswered monostate.
    size_t Indice;
    // The untranslated sentence; Responde passes it through Tr when it is needed, so it follows
    // the language of that moment.
    std::string_view Pede;
};

// The numbers repeat the order of the alternatives in TResposta, so reordering that variant means
// changing them here.
TTipoDaResposta TipoDaResposta(TipoQuestao tipo) {
    switch (tipo) {
        case TipoQuestao::ProximaEscolha: return {1, "esta questão pede um nó: a célula e a camada de tempo t"};
        case TipoQuestao::Valor: return {2, "esta questão pede um número"};
        case TipoQuestao::Candidato: return {3, "esta questão pede o que acontece com o movimento"};
        case TipoQuestao::ComoTermina: return {4, "esta questão pede uma das frases"};
        case TipoQuestao::Partida: break;
    }
    return {5, "esta questão pede se o robô marca e em que ciclo"};
}

// What a result file could not hold, so that every result a session writes reads back.
std::string NaoCabeNoResultado(const TResposta& resposta, const TQuestaoPreparada& questao) {
    // Mirrors the range LeResposta accepts: with 4 sentences, 4 and -1 are both refused.
    if (const auto* r = std::get_if<TRespostaAlternativa>(&resposta);
        r && (r->Indice < 0 || r->Indice >= static_cast<int32_t>(questao.Alternativas.size())))
        return std::string(Tr("não há essa frase entre as oferecidas"));
    if (const auto* r = std::get_if<TRespostaNoh>(&resposta); r && r->T < 0)
        return std::string(Tr("a camada de tempo t conta do 0"));
    // JSON has no infinity or NaN; the library would write null, which does not read back as a
    // number.
    if (const auto* r = std::get_if<TRespostaValor>(&resposta); r && !std::isfinite(r->Valor))
        return std::string(Tr("esta questão pede um número"));
    // The cycle matters only with a goal, since ObjetoDaResposta leaves it out otherwise.
    if (const auto* r = std::get_if<TRespostaPartida>(&resposta); r && r->Gol && r->Ciclo < 1)
        return std::string(Tr("os ciclos contam do 1"));
    return "";
}

}  // namespace

// Preparing the exercise is the step that can fail; its message is handed on and no session is
// made.
std::variant<TSessaoExercicio, std::string> TSessaoExercicio::Abre(TExercicio exercicio) {
    auto preparado = TExercicioPreparado::Prepara(std::move(exercicio));
    if (auto* erro = std::get_if<std::string>(&preparado)) return std::move(*erro);
    return TSessaoExercicio(std::get<std::shared_ptr<const TExercicioPreparado>>(std::move(preparado)));
}

// Members are built in declaration order, so exercicio_ must stay declared before respostas_: the
// count is read through the member, the parameter having been moved from. The vector keeps this
// size from then on.
TSessaoExercicio::TSessaoExercicio(std::shared_ptr<const TExercicioPreparado> exercicio)
    : exercicio_(std::move(exercicio)), respostas_(static_cast<size_t>(exercicio_->NumQuestoes())) {}

// Returns an empty string on success, as Responde does.
std::string TSessaoExercicio::DefineNome(std::string_view nome) {
    TNomeConferido conferido = ConfereNome(nome);
    if (conferido.Erro.empty()) nome_ = std::move(conferido.Nome);
    return conferido.Erro;
}

std::string TSessaoExercicio::Cabecalho() const { return Formata(Tr("Questão %1 de %2"), atual_ + 1, NumQuestoes()); }

std::string TSessaoExercicio::Responde(const TResposta& resposta, int64_t instanteMs) {
    // Has to come first: once the exercise is over atual_ equals NumQuestoes(), one past the last
    // element of respostas_.
    if (Terminada()) return std::string(Tr("o exercício já terminou"));
    TRespostaDada& dada = respostas_[static_cast<size_t>(atual_)];
    if (dada.Respondida) return std::string(Tr("esta questão já foi respondida"));
    const TQuestaoPreparada& questao = Questao();
    const TTipoDaResposta tipo = TipoDaResposta(questao.Questao.Tipo);
    // Also turns away an empty answer, whose index 0 matches no question type; skipping a question
    // is done with Proxima.
    if (resposta.index() != tipo.Indice) return std::string(Tr(tipo.Pede));
    if (std::string erro = NaoCabeNoResultado(resposta, questao); !erro.empty()) return erro;
    // Grades at once in a test too; Correcao and Placar are what hold the outcome back until the
    // end.
    dada = {true, resposta, exercicio_->Corrige(atual_, resposta), instanteMs};
    return "";
}

// The pointer leads into respostas_, so a later Retraduz rewrites what it shows. An index out of
// range gives nullptr too.
const TCorrecao* TSessaoExercicio::Correcao(int32_t questao) const {
    if (questao < 0 || questao >= NumQuestoes()) return nullptr;
    const TRespostaDada& dada = respostas_[static_cast<size_t>(questao)];
    const bool mostra = Terminada() || (Modo() == ModoExercicio::Pratica && dada.Respondida);
    return mostra ? &dada.Correcao : nullptr;
}

void TSessaoExercicio::Proxima() {
    if (Terminada()) return;
    // Only the call that passes the last question goes on to the loop. Later calls return above,
    // so atual_ stops at NumQuestoes().
    if (++atual_ < NumQuestoes()) return;
    // The questions left unanswered are told their answer too.
    for (size_t i = 0; i < respostas_.size(); ++i)
        if (!respostas_[i].Respondida) respostas_[i].Correcao = exercicio_->Corrige(static_cast<int32_t>(i), {});
}

void TSessaoExercicio::Retraduz() {
    // The whole prepared exercise is replaced, so references taken earlier from Exercicio(),
    // Questao() or Registro() must be fetched again.
    exercicio_ = exercicio_->NoIdiomaAtual();
    for (size_t i = 0; i < respostas_.size(); ++i) {
        TRespostaDada& dada = respostas_[i];
        // Before the end an unanswered question has no correction to renew; Proxima will grade it,
        // in the language then in use.
        if (dada.Respondida || Terminada()) dada.Correcao = exercicio_->Corrige(static_cast<int32_t>(i), dada.Resposta);
    }
}

std::optional<TPlacar> TSessaoExercicio::Placar() const {
    if (Modo() == ModoExercicio::Prova && !Terminada()) return std::nullopt;
    TPlacar placar;
    placar.Total = NumQuestoes();
    for (const TRespostaDada& dada : respostas_) {
        placar.Respondidas += dada.Respondida ? 1 : 0;
        // Respondida is tested as well, so a skipped question weighs in Total only: 7 right, 1
        // wrong and 2 skipped give Certas 7, Respondidas 8, Total 10.
        placar.Certas += dada.Respondida && dada.Correcao.Certa ? 1 : 0;
    }
    return placar;
}

std::string TSessaoExercicio::TextoDoPlacar() const {
    const std::optional<TPlacar> placar = Placar();
    return placar ? tardomil::TextoDoPlacar(placar->Certas, placar->Total) : "";
}

// Fills the result from the session's present state; the condition of ResultadoPronto is applied
// by ResultadoJson and LinhaCsv, not here.
TResultado TSessaoExercicio::Resultado() const {
    TResultado resultado;
    resultado.Exercicio = exercicio_->Hash();
    resultado.Nome = nome_;
    int32_t certas = 0;
    for (const TRespostaDada& dada : respostas_) {
        // Added before the test below, so a skipped question still holds its position with an
        // empty answer.
        TRespostaRegistrada& registrada = resultado.Respostas.emplace_back();
        if (!dada.Respondida) continue;
        registrada = {dada.Resposta, dada.Correcao.Certa, TextoDoInstante(dada.InstanteMs)};
        certas += dada.Correcao.Certa ? 1 : 0;
    }
    resultado.Certas = certas;
    resultado.Total = NumQuestoes();
    return resultado;
}

std::string TSessaoExercicio::ResultadoJson() const { return ResultadoPronto() ? EscreveResultado(Resultado()) : ""; }

std::string TSessaoExercicio::LinhaCsv() const {
    if (!ResultadoPronto()) return "";
    TResultadoCorrigido linha;
    linha.Nome = nome_;
    // Three states go into the row: right, wrong, and no value for a question left unanswered.
    for (const TRespostaDada& dada : respostas_)
        linha.Questoes.push_back(dada.Respondida ? std::optional<bool>(dada.Correcao.Certa) : std::nullopt);
    return LinhaCsvDoResultado(linha, exercicio_->Hash(), false);
}

}  // namespace tardomil
