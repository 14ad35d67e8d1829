// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "exercicios/abertos_antes.h"
#include "exercicios/textos_exercicio.h"
#include "exercicios/tipos_de_questao.h"
#include "inspecao/caminho.h"
#include "inspecao/textos.h"
#include "planner/noh.h"

namespace tardomil {

namespace {

struct TSituacao {
    const TRegistroBusca& Busca;
    const TNohRegistrado& Escolhido;
    std::vector<TNohAberto> Abertos;
    std::vector<TNohAberto> Empatados;  // the open nodes of least F
    bool Livro;
};

TSituacao Situacao(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    const TRegistroBusca& busca = partida.Busca(questao.Busca).Busca;
    std::vector<TNohAberto> abertos =
        AbertosAntesDaEscolha(busca, questao.Escolha, partida.MedidaDaBusca(questao.Busca));
    std::vector<TNohAberto> empatados = DeMenorF(abertos);
    return {busca, busca.Escolhas[static_cast<size_t>(questao.Escolha)].Noh, std::move(abertos), std::move(empatados),
            partida.Variante().Desempate == TipoDesempate::Livro};
}

const TNohAberto* Procura(const std::vector<TNohAberto>& nos, const TEstado& celula, int64_t g) {
    const auto achado =
        std::find_if(nos.begin(), nos.end(), [&](const TNohAberto& n) { return n.Celula == celula && n.G == g; });
    return achado == nos.end() ? nullptr : &*achado;
}

bool FoiEscolhidoAntes(const TSituacao& s, int32_t escolha, const TEstado& celula, int64_t g) {
    const auto fim = s.Busca.Escolhas.begin() + escolha;
    return std::any_of(s.Busca.Escolhas.begin(), fim,
                       [&](const TEscolhaRegistrada& e) { return e.Noh.Celula == celula && e.Noh.G == g; });
}

std::string ComValores(const TNohAberto& noh) {
    return "F = " + TextoDeMilesimos(noh.FMilesimos) + " = G " + std::to_string(noh.G) + " + H " +
           TextoDeMilesimos(noh.HMilesimos);
}

// How the textbook's order took the pick among the nodes of least F.
std::string DesempateDoLivro(const TSituacao& s, const TNohAberto& escolhido) {
    const auto mesmoH = std::count_if(s.Empatados.begin(), s.Empatados.end(),
                                      [&](const TNohAberto& n) { return n.HMilesimos == escolhido.HMilesimos; });
    std::string texto = "; entre os " + std::to_string(s.Empatados.size()) +
                        " de F = " + TextoDeMilesimos(escolhido.FMilesimos) + ", é o de menor H";
    if (mesmoH > 1)
        texto += " e, entre os " + std::to_string(mesmoH) + " de mesmo H, o primeiro a entrar na lista aberta";
    return texto;
}

std::string RazaoDoCerto(const TSituacao& s, const TNohAberto& escolhido, bool exato) {
    const std::string escolha = TextoDoNoh(s.Escolhido.Celula, s.Escolhido.G);
    if (!exato)
        return TextoDoNoh(escolhido.Celula, escolhido.G) + " tem o menor F (" + TextoDeMilesimos(escolhido.FMilesimos) +
               "), mas o programa desempatou de outro modo e escolheu " + escolha + ".";
    std::string texto = escolha + " é o nó aberto de menor F (" + ComValores(escolhido) + ")";
    if (s.Empatados.size() > 1) {
        if (s.Livro)
            texto += DesempateDoLivro(s, escolhido);
        else
            texto +=
                "; " + std::to_string(s.Empatados.size()) + " nós empatavam nesse F, e a ordem do programa tomou este";
    }
    return texto + ".";
}

std::string RazaoDoErrado(const TSituacao& s, int32_t escolha, const TRespostaNoh* resposta,
                          const TNohAberto& escolhido) {
    const std::string certa = TextoDoNoh(s.Escolhido.Celula, s.Escolhido.G);
    const std::string menor = TextoDeMilesimos(escolhido.FMilesimos);
    if (!resposta) return "a busca escolhe " + certa + ", de " + ComValores(escolhido) + ".";
    const std::string dada = TextoDoNoh(resposta->Celula, resposta->T);
    const TNohAberto* aberto = Procura(s.Abertos, resposta->Celula, resposta->T);
    if (!aberto) {
        const std::string porque = FoiEscolhidoAntes(s, escolha, resposta->Celula, resposta->T)
                                       ? " já foi escolhido antes: é um nó fechado"
                                       : " não está na lista aberta";
        return dada + porque + ". A busca escolhe " + certa + ", de F = " + menor + ", o menor entre os " +
               Contagem(static_cast<int64_t>(s.Abertos.size()), "nó aberto", "nós abertos") + ".";
    }
    if (aberto->FMilesimos != escolhido.FMilesimos)
        return dada + " está aberto com F = " + TextoDeMilesimos(aberto->FMilesimos) + ", mas " +
               Contagem(static_cast<int64_t>(s.Empatados.size()), "nó aberto tem", "nós abertos têm") +
               " F = " + menor + " (marcados), e o A* escolhe sempre um nó de F mínimo: " + certa + ".";
    if (aberto->HMilesimos != escolhido.HMilesimos)
        return dada + " empata em F = " + menor + ", mas o desempate do livro prefere o menor H: " + certa +
               " tem H = " + TextoDeMilesimos(escolhido.HMilesimos) + ", e " + dada +
               " tem H = " + TextoDeMilesimos(aberto->HMilesimos) + ".";
    return dada + " empata em F = " + menor + " e H = " + TextoDeMilesimos(aberto->HMilesimos) +
           ", e o desempate do livro toma o que entrou primeiro na lista aberta: " + certa + ".";
}

}  // namespace

TQuestaoPreparada PreparaProximaEscolha(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    TQuestaoPreparada preparada;
    preparada.Questao = questao;
    const TBuscaNaPartida& entrada = partida.Busca(questao.Busca);
    const TEscolhaRegistrada& anterior = entrada.Busca.Escolhas[static_cast<size_t>(questao.Escolha - 1)];
    const bool livro = partida.Variante().Desempate == TipoDesempate::Livro;
    preparada.Enunciado = "Na " + NomeDaBusca(partida, questao.Busca) + ", a busca já tomou " +
                          Contagem(questao.Escolha, "escolha", "escolhas") + ", a última " +
                          TextoDoNoh(anterior.Noh.Celula, anterior.Noh.G) +
                          ". Qual nó ela escolhe agora? Dê a célula e a camada de tempo t " +
                          (livro ? "(desempate do livro: menor F, depois menor H, depois o primeiro a entrar)."
                                 : "(entre nós de mesmo F, qualquer um de F mínimo vale).");
    preparada.Vista.Busca = questao.Busca;
    preparada.Vista.Escolha = questao.Escolha - 1;
    preparada.Vista.Tempo = static_cast<int32_t>(anterior.Noh.G);
    // The open list's front, sorted, would show the answer at its head.
    preparada.Vista.MostraFrente = false;
    return preparada;
}

TCorrecao CorrigeProximaEscolha(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                                const TResposta& resposta) {
    const TQuestao& q = questao.Questao;
    const TSituacao s = Situacao(partida, q);
    const TNohAberto* achado = Procura(s.Abertos, s.Escolhido.Celula, s.Escolhido.G);
    // The record and the open list rebuilt from it agree on every pick; the pick's own
    // values stand in should they not.
    const TNohAberto escolhido =
        achado ? *achado
               : TNohAberto{s.Escolhido.Celula, s.Escolhido.G, TNOH::EmMilesimos(s.Escolhido.H),
                            TNOH::EmMilesimos(s.Escolhido.F)};
    const auto* noh = std::get_if<TRespostaNoh>(&resposta);
    const bool exato = noh && noh->Celula == s.Escolhido.Celula && noh->T == s.Escolhido.G;
    const TNohAberto* dado = noh ? Procura(s.Abertos, noh->Celula, noh->T) : nullptr;
    const bool empatado = dado && dado->FMilesimos == escolhido.FMilesimos;

    TCorrecao correcao;
    correcao.Certa = exato || (empatado && !s.Livro);
    correcao.Frase = Veredito(noh != nullptr, correcao.Certa,
                              correcao.Certa ? RazaoDoCerto(s, exato ? escolhido : *dado, exato)
                                             : RazaoDoErrado(s, q.Escolha, noh, escolhido));
    correcao.RespostaCerta = TextoDoNoh(s.Escolhido.Celula, s.Escolhido.G);

    TVistaDaQuestao& vista = correcao.Vista;
    vista.Busca = q.Busca;
    vista.Escolha = q.Escolha;
    vista.Tempo = static_cast<int32_t>(s.Escolhido.G);
    for (const TNohAberto& n : s.Empatados)
        vista.Marcas.push_back({TipoMarca::MenorF, n.Celula, static_cast<int32_t>(n.G)});
    const std::vector<TEstado> caminho = CaminhoAte(s.Busca, q.Escolha);
    for (size_t t = 0; t < caminho.size(); ++t)
        vista.Marcas.push_back({TipoMarca::Caminho, caminho[t], static_cast<int32_t>(t)});
    vista.Marcas.push_back({TipoMarca::Escolha, s.Escolhido.Celula, static_cast<int32_t>(s.Escolhido.G)});
    if (noh) vista.Marcas.push_back({TipoMarca::Resposta, noh->Celula, noh->T});
    return correcao;
}

}  // namespace tardomil
