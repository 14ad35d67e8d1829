// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/questao_preparada.h"

#include "exercicios/tipos_de_questao.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

namespace {

// "nenhuma busca", "8 buscas (de 0 a 7)".
std::string Intervalo(int32_t quantos, std::string_view nenhum, std::string_view um, std::string_view varios) {
    // Zero has its own text because the range would otherwise end at -1. A count of 1 reads "1
    // busca (de 0 a 0)", and 8 ends at 7.
    if (quantos == 0) return std::string(Tr(nenhum));
    return Formata(Tr(quantos == 1 ? um : varios), quantos, quantos - 1);
}

// Checks the search index and returns the complaint, or an empty string when the search can be
// used. The range test has to come first, since the second test already reads the search at that
// index.
std::string ConfereBusca(const TPartidaDoExercicio& partida, int32_t busca) {
    if (busca < 0 || busca >= partida.NumBuscas())
        return Formata(
            Tr("busca %1 fora do intervalo: a partida fez %2"), busca,
            Intervalo(partida.NumBuscas(), "nenhuma busca", "%1 busca (de 0 a %2)", "%1 buscas (de 0 a %2)"));
    if (partida.Busca(busca).DetalheDescartado)
        return Formata(Tr("a busca %1 não guardou suas escolhas: a partida passou de %2 escolhas"), busca,
                       TPartidaDoExercicio::EscolhasGuardadas);
    return "";
}

// Expects a search index that ConfereBusca has accepted, because it reads that search directly.
// The checks then narrow step by step: the pick, the rule of the question type, and last the move,
// which matters only to Candidato.
std::string ConfereEscolha(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    const auto& escolhas = partida.Busca(questao.Busca).Busca.Escolhas;
    const auto quantas = static_cast<int32_t>(escolhas.size());
    if (questao.Escolha < 0 || questao.Escolha >= quantas)
        return Formata(Tr("escolha %1 fora do intervalo: a busca %2 tem %3"), questao.Escolha, questao.Busca,
                       Intervalo(quantas, "nenhuma escolha", "%1 escolha (de 0 a %2)", "%1 escolhas (de 0 a %2)"));
    // PreparaProximaEscolha reads the pick before the one asked about, so index 0 would have no
    // predecessor to show.
    if (questao.Tipo == TipoQuestao::ProximaEscolha && questao.Escolha == 0)
        return std::string(Tr("a escolha 0 é sempre o nó inicial; pergunte a partir da escolha 1"));
    if (questao.Tipo != TipoQuestao::Candidato) return "";
    const auto& movimentos = escolhas[static_cast<size_t>(questao.Escolha)].Candidatos;
    // This return also protects the range message below, where size() - 1 on an empty list would
    // wrap around to a huge unsigned number.
    if (movimentos.empty())
        return Formata(Tr("a escolha %1 da busca %2 não tem movimentos: a busca terminou nela"), questao.Escolha,
                       questao.Busca);
    if (questao.Movimento < 0 || questao.Movimento >= static_cast<int32_t>(movimentos.size()))
        return Formata(Tr("movimento %1 fora do intervalo (de 0 a %2)"), questao.Movimento, movimentos.size() - 1);
    return "";
}

}  // namespace

std::string ConfereQuestao(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    // A question on the whole match uses no search index, so it passes before that index is looked
    // at. ComoTermina needs a usable search but no pick, and therefore leaves between the two
    // checks.
    if (questao.Tipo == TipoQuestao::Partida) return "";
    if (std::string erro = ConfereBusca(partida, questao.Busca); !erro.empty()) return erro;
    if (questao.Tipo == TipoQuestao::ComoTermina) return "";
    return ConfereEscolha(partida, questao);
}

// Dispatches on the question type. The functions it calls index searches and picks without
// checking them again, so ConfereQuestao has to accept the question first. Of the five kinds, only
// ComoTermina receives sorteio.
TQuestaoPreparada PreparaQuestao(const TPartidaDoExercicio& partida, const TQuestao& questao, uint32_t sorteio) {
    switch (questao.Tipo) {
        case TipoQuestao::ProximaEscolha: return PreparaProximaEscolha(partida, questao);
        case TipoQuestao::Valor: return PreparaValor(partida, questao);
        case TipoQuestao::Candidato: return PreparaCandidato(partida, questao);
        case TipoQuestao::ComoTermina: return PreparaDesfecho(partida, questao, sorteio);
        // Partida leaves the switch so that the function ends in a return on every path. Corrige
        // below has the same shape, and a new question type needs a case in both.
        case TipoQuestao::Partida: break;
    }
    return PreparaPartida(partida, questao);
}

// Takes the type from the question stored inside the prepared one, so an answer is graded by the
// counterpart of the function that prepared it.
TCorrecao Corrige(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao, const TResposta& resposta) {
    switch (questao.Questao.Tipo) {
        case TipoQuestao::ProximaEscolha: return CorrigeProximaEscolha(partida, questao, resposta);
        case TipoQuestao::Valor: return CorrigeValor(partida, questao, resposta);
        case TipoQuestao::Candidato: return CorrigeCandidato(partida, questao, resposta);
        case TipoQuestao::ComoTermina: return CorrigeDesfecho(partida, questao, resposta);
        case TipoQuestao::Partida: break;
    }
    return CorrigePartida(partida, questao, resposta);
}

}  // namespace tardomil
