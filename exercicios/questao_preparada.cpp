// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/questao_preparada.h"

#include "exercicios/tipos_de_questao.h"
#include "inspecao/textos.h"

namespace tardomil {

namespace {

std::string Intervalo(int32_t quantos, std::string_view singular, std::string_view plural) {
    if (quantos == 0) return "nenhuma " + std::string(singular);
    return Contagem(quantos, singular, plural) + " (de 0 a " + std::to_string(quantos - 1) + ")";
}

std::string ConfereBusca(const TPartidaDoExercicio& partida, int32_t busca) {
    if (busca < 0 || busca >= partida.NumBuscas())
        return "busca " + std::to_string(busca) + " fora do intervalo: a partida fez " +
               Intervalo(partida.NumBuscas(), "busca", "buscas");
    if (partida.Busca(busca).DetalheDescartado)
        return "a busca " + std::to_string(busca) + " não guardou suas escolhas: a partida passou de " +
               std::to_string(TPartidaDoExercicio::EscolhasGuardadas) + " escolhas";
    return "";
}

std::string ConfereEscolha(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    const auto& escolhas = partida.Busca(questao.Busca).Busca.Escolhas;
    const auto quantas = static_cast<int32_t>(escolhas.size());
    if (questao.Escolha < 0 || questao.Escolha >= quantas)
        return "escolha " + std::to_string(questao.Escolha) + " fora do intervalo: a busca " +
               std::to_string(questao.Busca) + " tem " + Intervalo(quantas, "escolha", "escolhas");
    if (questao.Tipo == TipoQuestao::ProximaEscolha && questao.Escolha == 0)
        return "a escolha 0 é sempre o nó inicial; pergunte a partir da escolha 1";
    if (questao.Tipo != TipoQuestao::Candidato) return "";
    const auto& movimentos = escolhas[static_cast<size_t>(questao.Escolha)].Candidatos;
    if (movimentos.empty())
        return "a escolha " + std::to_string(questao.Escolha) + " da busca " + std::to_string(questao.Busca) +
               " não tem movimentos: a busca terminou nela";
    if (questao.Movimento < 0 || questao.Movimento >= static_cast<int32_t>(movimentos.size()))
        return "movimento " + std::to_string(questao.Movimento) + " fora do intervalo (de 0 a " +
               std::to_string(movimentos.size() - 1) + ")";
    return "";
}

}  // namespace

std::string ConfereQuestao(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    if (questao.Tipo == TipoQuestao::Partida) return "";
    if (std::string erro = ConfereBusca(partida, questao.Busca); !erro.empty()) return erro;
    if (questao.Tipo == TipoQuestao::ComoTermina) return "";
    return ConfereEscolha(partida, questao);
}

TQuestaoPreparada PreparaQuestao(const TPartidaDoExercicio& partida, const TQuestao& questao, uint32_t sorteio) {
    switch (questao.Tipo) {
        case TipoQuestao::ProximaEscolha: return PreparaProximaEscolha(partida, questao);
        case TipoQuestao::Valor: return PreparaValor(partida, questao);
        case TipoQuestao::Candidato: return PreparaCandidato(partida, questao);
        case TipoQuestao::ComoTermina: return PreparaDesfecho(partida, questao, sorteio);
        case TipoQuestao::Partida: break;
    }
    return PreparaPartida(partida, questao);
}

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
