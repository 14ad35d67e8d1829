// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/textos_exercicio.h"
#include "exercicios/tipos_de_questao.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

namespace {

// Turns an ending without a goal into the clause that Razao sets after "o robô não marca". Vazia
// and Invalida return at once because their texts name no cycle. The other endings only choose a
// template, which the last line translates and fills with the cycle count.
std::string SemGol(const TPartidaDoExercicio& partida) {
    std::string_view modelo;
    switch (partida.Fim()) {
        case ResultadoPartida::Vazia: return std::string(Tr("a cena está vazia e não há partida"));
        case ResultadoPartida::Invalida:
            return std::string(Tr("a configuração é inválida: a bola não tem posição de chute"));
        case ResultadoPartida::Defesa: modelo = "o goleiro defende no ciclo %1"; break;
        case ResultadoPartida::Tempo: modelo = "o tempo se esgota no ciclo %1"; break;
        case ResultadoPartida::Parada: modelo = "a partida é interrompida no ciclo %1"; break;
        case ResultadoPartida::Erro: modelo = "um erro encerra a partida no ciclo %1"; break;
        case ResultadoPartida::Gol: return "";
    }
    return Formata(Tr(modelo), partida.Ciclos());
}

// Builds the reason behind the verdict. dada is null when the answer is missing or of another
// kind, so each branch tests it before reading the learner's claim.
std::string Razao(const TPartidaDoExercicio& partida, const TRespostaPartida* dada) {
    const int32_t ciclo = partida.Ciclos();
    if (!partida.Gol()) {
        std::string texto = Formata(Tr("o robô não marca: %1."), SemGol(partida));
        if (dada && dada->Gol) (texto += ' ') += Formata(Tr("Você disse que marcaria no ciclo %1."), dada->Ciclo);
        return texto;
    }
    if (dada && !dada->Gol) return Formata(Tr("o robô marca no ciclo %1; você disse que não marcaria."), ciclo);
    // With a goal in cycle 12 and an answer of 15, the sentence names 12 first and 15 second. A
    // matching cycle falls through to the plain statement below.
    if (dada && dada->Gol && dada->Ciclo != ciclo)
        return Formata(Tr("o robô marca no ciclo %1, não no ciclo %2."), ciclo, dada->Ciclo);
    return Formata(Tr("o robô marca no ciclo %1."), ciclo);
}

}  // namespace

TQuestaoPreparada PreparaPartida(const TPartidaDoExercicio&, const TQuestao& questao) {
    TQuestaoPreparada preparada;
    preparada.Questao = questao;
    preparada.Enunciado =
        Tr("A partida inteira, a partir desta cena e com estas opções: o robô marca gol? Se marcar, em que ciclo "
           "(contando do 1)?");
    preparada.Vista.Busca = -1;
    preparada.Vista.MostraExplicacao = false;
    return preparada;
}

TCorrecao CorrigePartida(const TPartidaDoExercicio& partida, const TQuestaoPreparada&, const TResposta& resposta) {
    const auto* dada = std::get_if<TRespostaPartida>(&resposta);
    TCorrecao correcao;
    // The cycle counts only when the learner says there is a goal. A "no goal" answer to a
    // goalless match is right whatever its Ciclo holds.
    correcao.Certa = dada && dada->Gol == partida.Gol() && (!dada->Gol || dada->Ciclo == partida.Ciclos());
    correcao.Frase = Veredito(dada != nullptr, correcao.Certa, Razao(partida, dada));
    correcao.RespostaCerta =
        partida.Gol() ? Formata(Tr("gol no ciclo %1"), partida.Ciclos()) : std::string(Tr("sem gol"));
    TVistaDaQuestao& vista = correcao.Vista;
    // The view opens on the last search. With no search this gives -1, and the block below is
    // skipped so that Busca is never called with it.
    vista.Busca = partida.NumBuscas() - 1;
    if (vista.Busca >= 0) {
        const TRegistroBusca& ultima = partida.Busca(vista.Busca).Busca;
        // A search that holds no picks gives -1 here, and the next line then uses layer 0 instead
        // of calling back() on an empty vector.
        vista.Escolha = static_cast<int32_t>(ultima.Escolhas.size()) - 1;
        vista.Tempo = vista.Escolha < 0 ? 0 : static_cast<int32_t>(ultima.Escolhas.back().Noh.G);
    }
    vista.MostraRota = true;
    for (const TEstado& celula : partida.CaminhoDoRobo()) vista.Marcas.push_back({TipoMarca::Rota, celula, -1});
    return correcao;
}

}  // namespace tardomil
