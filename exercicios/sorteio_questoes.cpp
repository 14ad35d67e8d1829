// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/sorteio_questoes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

#include "exercicios/questao_preparada.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "simulation/gerador_aleatorio.h"

namespace tardomil {

namespace {

// Turns an exercise's list of questions into concrete ones, drawing from the match wherever an
// entry is a request rather than a fixed question. ResolveQuestoes checks each entry and gives
// each request its own seeded generator; Sorteia then draws without repetition from the candidates
// Possiveis gathers. The first entry that fails ends the work with a message naming its position.
// The same match, list and seed give the same questions, so the order and number of draws are part
// of the result.
constexpr std::array<CampoDoNoh, 3> kCampos = {CampoDoNoh::F, CampoDoNoh::G, CampoDoNoh::H};

// The position counts from 0, as in the list: the third entry gives "questoes[2]: ".
std::string Lugar(size_t posicao) { return "questoes[" + std::to_string(posicao) + "]: "; }

// The searches a request may draw from: its own, or every one that kept its picks.
std::vector<int32_t> BuscasDoPedido(const TPartidaDoExercicio& partida, const TQuestao& pedido) {
    std::vector<int32_t> buscas;
    // A negative Busca means any search. Searches whose detail was discarded are left out, since
    // Possiveis needs their choices.
    for (int32_t b = 0; b < partida.NumBuscas(); ++b)
        if ((pedido.Busca < 0 || pedido.Busca == b) && !partida.Busca(b).DetalheDescartado) buscas.push_back(b);
    return buscas;
}

// Every question the request may become, grouped so that the draw first picks a
// group, each as likely as the others: a move's fate, so that the rarer refusals are
// asked as often as the kept moves.
std::vector<std::vector<TQuestao>> Possiveis(const TPartidaDoExercicio& partida, const TQuestao& pedido) {
    std::vector<std::vector<TQuestao>> grupos(1);
    // A move's fate, as a number, is the index of its group, so its values must stay below 6.
    if (pedido.Tipo == TipoQuestao::Candidato) grupos.resize(6);
    for (const int32_t b : BuscasDoPedido(partida, pedido)) {
        const auto& escolhas = partida.Busca(b).Busca.Escolhas;
        if (pedido.Tipo == TipoQuestao::ComoTermina) {
            grupos[0].push_back(TQuestao::ComoTermina(b));
            continue;
        }
        // Choice 0 is never asked about: a search with 3 choices offers k = 1 and 2.
        for (int32_t k = 1; k < static_cast<int32_t>(escolhas.size()); ++k) {
            if (pedido.Tipo == TipoQuestao::Candidato) {
                const auto& movimentos = escolhas[static_cast<size_t>(k)].Candidatos;
                for (int32_t m = 0; m < static_cast<int32_t>(movimentos.size()); ++m)
                    grupos[static_cast<size_t>(movimentos[static_cast<size_t>(m)].Destino)].push_back(
                        TQuestao::Candidato(b, k, m));
            } else if (pedido.Tipo == TipoQuestao::Valor) {
                // Campo may still be empty here; Sorteia fills it after the draw, so one choice
                // counts as one possible question and not three.
                grupos[0].push_back(TQuestao::Valor(b, k, pedido.Campo));
            } else {
                grupos[0].push_back(TQuestao::ProximaEscolha(b, k));
            }
        }
    }
    // Sorteia draws a group and then an element of it, so an empty group would leave it nothing to
    // take.
    std::erase_if(grupos, [](const std::vector<TQuestao>& grupo) { return grupo.empty(); });
    return grupos;
}

// With 40 kept moves and 2 refused for one reason there are two groups: each is drawn half the
// time, so a given kept move comes first 1 time in 80 and a given refused one 1 in 4.
std::variant<std::vector<TQuestao>, std::string> Sorteia(const TPartidaDoExercicio& partida, const TQuestao& pedido,
                                                         TGeradorAleatorio& gerador) {
    if (pedido.Tipo == TipoQuestao::Partida) {
        if (pedido.Quantas > 1) return std::string(Tr("só há uma partida para perguntar"));
        return std::vector<TQuestao>{TQuestao::Partida()};
    }
    std::vector<std::vector<TQuestao>> grupos = Possiveis(partida, pedido);
    size_t possiveis = 0;
    for (const auto& grupo : grupos) possiveis += grupo.size();
    // This also guards the loop below: with enough candidates, a group with something in it
    // remains at every turn.
    if (possiveis < static_cast<size_t>(pedido.Quantas))
        return Formata(Tr(pedido.Quantas == 1 ? "pedida %1 questão de %2, mas a partida só tem %3"
                                              : "pedidas %1 questões de %2, mas a partida só tem %3"),
                       pedido.Quantas, PalavraDoTipo(pedido.Tipo), possiveis);
    std::vector<TQuestao> sorteadas;
    while (sorteadas.size() < static_cast<size_t>(pedido.Quantas)) {
        const size_t g = gerador.Sorteia(static_cast<uint32_t>(grupos.size()));
        std::vector<TQuestao>& grupo = grupos[g];
        const size_t i = gerador.Sorteia(static_cast<uint32_t>(grupo.size()));
        // Copied out before its slot is overwritten. The last element fills the gap, so removal
        // shifts nothing: taking b from a, b, c, d leaves a, d, c. A question cannot be drawn
        // twice for one request.
        TQuestao questao = grupo[i];
        grupo[i] = grupo.back();
        grupo.pop_back();
        // An extra number is drawn only when the request names no field; a named field leaves the
        // sequence of draws shorter.
        if (questao.Tipo == TipoQuestao::Valor && !questao.Campo)
            questao.Campo = kCampos[gerador.Sorteia(static_cast<uint32_t>(kCampos.size()))];
        sorteadas.push_back(questao);
        // Must stay last in the turn, since erasing invalidates the reference grupo. The remaining
        // groups then share the chances equally.
        if (grupo.empty()) grupos.erase(grupos.begin() + static_cast<std::ptrdiff_t>(g));
    }
    // Puts the draw back in the order of the match: search, then choice, then move. No two
    // questions of one request share all three, so the order is fully determined.
    std::sort(sorteadas.begin(), sorteadas.end(), [](const TQuestao& a, const TQuestao& b) {
        return std::tie(a.Busca, a.Escolha, a.Movimento) < std::tie(b.Busca, b.Escolha, b.Movimento);
    });
    return sorteadas;
}

}  // namespace

std::variant<std::vector<TQuestao>, std::string> ResolveQuestoes(const TPartidaDoExercicio& partida,
                                                                 const std::vector<TQuestao>& questoes,
                                                                 uint32_t semente) {
    std::vector<TQuestao> resolvidas;
    for (size_t i = 0; i < questoes.size(); ++i) {
        const TQuestao& questao = questoes[i];
        // Any question of a search needs that search to be usable, so a sentence question stands
        // in for the check. Without it, a request for a search that does not exist would fail
        // later as having 0 questions to offer.
        if (questao.Busca >= 0 && questao.Tipo != TipoQuestao::Partida) {
            const TQuestao soABusca = TQuestao::ComoTermina(questao.Busca);
            if (std::string erro = ConfereQuestao(partida, soABusca); !erro.empty()) return Lugar(i) + erro;
        }
        if (!questao.EhPedido()) {
            if (std::string erro = ConfereQuestao(partida, questao); !erro.empty()) return Lugar(i) + erro;
            resolvidas.push_back(questao);
            continue;
        }
        TGeradorAleatorio gerador;
        // The seed depends on the entry's position, so changing one request leaves the draws of
        // the others alone while their positions stay. The unsigned sum wraps modulo 2^32: for i =
        // 1 the product is 0x3C6EF372.
        gerador.Semeia(semente + 0x9E3779B9u * static_cast<uint32_t>(i + 1));
        auto sorteadas = Sorteia(partida, questao, gerador);
        if (auto* erro = std::get_if<std::string>(&sorteadas)) return Lugar(i) + *erro;
        // Drawn questions take the place of their request, so the list keeps the order of its
        // entries while growing by Quantas for each.
        for (const TQuestao& sorteada : std::get<std::vector<TQuestao>>(sorteadas)) resolvidas.push_back(sorteada);
    }
    return resolvidas;
}

}  // namespace tardomil
