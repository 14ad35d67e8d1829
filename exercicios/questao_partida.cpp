// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/textos_exercicio.h"
#include "exercicios/tipos_de_questao.h"

namespace tardomil {

namespace {

std::string SemGol(const TPartidaDoExercicio& partida) {
    const std::string ciclo = " no ciclo " + std::to_string(partida.Ciclos());
    switch (partida.Fim()) {
        case ResultadoPartida::Vazia: return "a cena está vazia e não há partida";
        case ResultadoPartida::Invalida: return "a configuração é inválida: a bola não tem posição de chute";
        case ResultadoPartida::Defesa: return "o goleiro defende" + ciclo;
        case ResultadoPartida::Tempo: return "o tempo se esgota" + ciclo;
        case ResultadoPartida::Parada: return "a partida é interrompida" + ciclo;
        case ResultadoPartida::Erro: return "um erro encerra a partida" + ciclo;
        case ResultadoPartida::Gol: break;
    }
    return "";
}

std::string Razao(const TPartidaDoExercicio& partida, const TRespostaPartida* dada) {
    const std::string ciclo = std::to_string(partida.Ciclos());
    if (!partida.Gol()) {
        std::string texto = "o robô não marca: " + SemGol(partida) + ".";
        if (dada && dada->Gol) texto += " Você disse que marcaria no ciclo " + std::to_string(dada->Ciclo) + ".";
        return texto;
    }
    std::string texto = "o robô marca no ciclo " + ciclo;
    if (dada && !dada->Gol) texto += "; você disse que não marcaria";
    if (dada && dada->Gol && dada->Ciclo != partida.Ciclos()) texto += ", não no ciclo " + std::to_string(dada->Ciclo);
    return texto + ".";
}

}  // namespace

TQuestaoPreparada PreparaPartida(const TPartidaDoExercicio&, const TQuestao& questao) {
    TQuestaoPreparada preparada;
    preparada.Questao = questao;
    preparada.Enunciado =
        "A partida inteira, a partir desta cena e com estas opções: o robô marca gol? Se marcar, em que ciclo "
        "(contando do 1)?";
    preparada.Vista.Busca = -1;
    preparada.Vista.MostraExplicacao = false;
    return preparada;
}

TCorrecao CorrigePartida(const TPartidaDoExercicio& partida, const TQuestaoPreparada&, const TResposta& resposta) {
    const auto* dada = std::get_if<TRespostaPartida>(&resposta);
    TCorrecao correcao;
    correcao.Certa = dada && dada->Gol == partida.Gol() && (!dada->Gol || dada->Ciclo == partida.Ciclos());
    correcao.Frase = Veredito(dada != nullptr, correcao.Certa, Razao(partida, dada));
    correcao.RespostaCerta =
        partida.Gol() ? "gol no ciclo " + std::to_string(partida.Ciclos()) : std::string("sem gol");
    TVistaDaQuestao& vista = correcao.Vista;
    vista.Busca = partida.NumBuscas() - 1;
    if (vista.Busca >= 0) {
        const TRegistroBusca& ultima = partida.Busca(vista.Busca).Busca;
        vista.Escolha = static_cast<int32_t>(ultima.Escolhas.size()) - 1;
        vista.Tempo = vista.Escolha < 0 ? 0 : static_cast<int32_t>(ultima.Escolhas.back().Noh.G);
    }
    vista.MostraRota = true;
    for (const TEstado& celula : partida.CaminhoDoRobo()) vista.Marcas.push_back({TipoMarca::Rota, celula, -1});
    return correcao;
}

}  // namespace tardomil
