// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/criar_exercicio.h"

#include <algorithm>

#include "exercicios/exercicio_preparado.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/explicacao.h"

namespace tardomil {

namespace {

// Next picks asked at most.
constexpr int32_t kProximasEscolhas = 3;

// The title, the mode and the questions keep their defaults, for the caller to fill in where
// needed.
TExercicio Base(const TOrigemDaPartida& origem) {
    TExercicio exercicio;
    exercicio.Cena = origem.Cena;
    exercicio.Opcoes = origem.Opcoes;
    exercicio.Semente = origem.Semente;
    return exercicio;
}

// The exercise with its requests drawn, once its match was played again.
std::variant<TExercicio, std::string> Resolve(TExercicio exercicio) {
    auto preparado = TExercicioPreparado::Prepara(std::move(exercicio));
    if (auto* erro = std::get_if<std::string>(&preparado)) return std::move(*erro);
    // Resolvido() holds the questions drawn in place of the requests, so the exercise returned no
    // longer depends on a draw.
    return std::get<std::shared_ptr<const TExercicioPreparado>>(preparado)->Resolvido();
}

bool MesmoMovel(const TMovel& a, const TMovel& b) { return a.X == b.X && a.Y == b.Y && a.Dx == b.Dx && a.Dy == b.Dy; }

// The same scene searched the same way, pick by pick.
bool MesmaBusca(const TBuscaNaPartida& a, const TBuscaNaPartida& b) {
    const TCenaRegistrada& cena = a.Cena;
    const TCenaRegistrada& outra = b.Cena;
    // The opponents and the picks are compared with both ends given to std::equal, so lists of
    // different lengths are unequal rather than read past the end.
    const bool mesmaCena = cena.Robo == outra.Robo && MesmoMovel(cena.Bola, outra.Bola) &&
                           cena.Objetivo == outra.Objetivo && cena.Alvos == outra.Alvos &&
                           std::equal(cena.Adversarios.begin(), cena.Adversarios.end(), outra.Adversarios.begin(),
                                      outra.Adversarios.end(), MesmoMovel);
    return mesmaCena && a.Busca.Fim == b.Busca.Fim && a.Busca.Rota == b.Busca.Rota &&
           std::equal(a.Busca.Escolhas.begin(), a.Busca.Escolhas.end(), b.Busca.Escolhas.begin(),
                      b.Busca.Escolhas.end(), [](const TEscolhaRegistrada& x, const TEscolhaRegistrada& y) {
                          return x.Noh == y.Noh && x.Candidatos == y.Candidatos;
                      });
}

// The move of the pick most worth asking: a refusal, else a repeat, else the first.
int32_t MovimentoAPerguntar(const TEscolhaRegistrada& escolha) {
    const auto& c = escolha.Candidatos;
    auto achado = std::find_if(c.begin(), c.end(), [](const TCandidatoRegistrado& m) { return EhRecusa(m.Destino); });
    if (achado == c.end())
        achado = std::find_if(c.begin(), c.end(),
                              [](const TCandidatoRegistrado& m) { return m.Destino == DestinoCandidato::Repetido; });
    // Falls back to 0, which is a valid move only if the pick has candidates; QuestoesDaBusca
    // checks that before calling.
    return achado == c.end() ? 0 : static_cast<int32_t>(achado - c.begin());
}

std::vector<TQuestao> QuestoesDaBusca(const TBuscaNaPartida& entrada, int32_t busca, int32_t escolha) {
    const auto& escolhas = entrada.Busca.Escolhas;
    const auto ultima = static_cast<int32_t>(escolhas.size()) - 1;
    // Needs at least one pick: with none, ultima would be -1 and std::clamp's bounds would be
    // reversed. CriaExercicio refuses such a search first.
    escolha = std::clamp(escolha, int32_t{0}, ultima);
    std::vector<TQuestao> questoes;
    // Asks about the picks after the one shown or, from the last pick, about the final ones. With
    // ultima 10, escolha 4 gives 5, 6 and 7; escolha 9 gives just 10; escolha 10 gives 8, 9 and
    // 10. Pick 0 is never asked, so a search of one pick adds no question here.
    const int32_t primeira = escolha < ultima ? escolha + 1 : std::max(1, ultima - kProximasEscolhas + 1);
    for (int32_t k = primeira; k <= std::min(ultima, primeira + kProximasEscolhas - 1); ++k)
        questoes.push_back(TQuestao::ProximaEscolha(busca, k));
    questoes.push_back(TQuestao::Valor(busca, escolha, CampoDoNoh::F));
    if (const auto& atual = escolhas[static_cast<size_t>(escolha)]; !atual.Candidatos.empty())
        questoes.push_back(TQuestao::Candidato(busca, escolha, MovimentoAPerguntar(atual)));
    questoes.push_back(TQuestao::ComoTermina(busca));
    questoes.push_back(TQuestao::Partida());
    return questoes;
}

}  // namespace

std::variant<TExercicio, std::string> CriaExercicio(const TOrigemDaPartida& origem, const TRegistroPartida& registro,
                                                    int32_t busca, int32_t escolha) {
    // Checked before busca is used as an index below.
    if (busca < 0 || busca >= static_cast<int32_t>(registro.Buscas().size()))
        return std::string(Tr("Escolha uma busca da partida para fazer dela um exercício."));
    const TBuscaNaPartida& mostrada = registro.Buscas()[static_cast<size_t>(busca)];
    // Without the picks there is nothing to ask about or to compare with the replay.
    if (mostrada.DetalheDescartado || mostrada.Busca.Escolhas.empty())
        return std::string(Tr("Esta busca não guardou suas escolhas; escolha uma busca mais recente."));
    TExercicio exercicio = Base(origem);
    exercicio.Titulo = Formata(Tr("Busca %1 da partida"), busca);
    exercicio.Questoes = QuestoesDaBusca(mostrada, busca, escolha);
    auto preparado = TExercicioPreparado::Prepara(std::move(exercicio));
    if (auto* erro = std::get_if<std::string>(&preparado))
        return Formata(Tr("O exercício não pôde ser feito: %1."), *erro);
    const auto& pronto = *std::get<std::shared_ptr<const TExercicioPreparado>>(preparado);
    // The questions name the search by its index alone, so the replayed match must have the same
    // search at that index; otherwise they could be prepared and yet ask about another one. The
    // count is checked first because the index may lie beyond a shorter replay.
    if (busca >= pronto.Partida().NumBuscas() || !MesmaBusca(pronto.Partida().Busca(busca), mostrada))
        return std::string(
            Tr("A partida não se repete a partir da cena, das opções e da semente: os movimentos aleatórios dos "
               "adversários não seriam os mesmos, e o exercício não perguntaria pela busca mostrada."));
    return pronto.Resolvido();
}

std::variant<TExercicio, std::string> ExercicioDeProximasEscolhas(const TOrigemDaPartida& origem, int32_t quantas) {
    TExercicio exercicio = Base(origem);
    // With no search given, Busca stays at -1 and the draw covers the whole match. quantas must be
    // above 0, or EhPedido() does not take this for a request.
    exercicio.Questoes = {TQuestao::Pedido(TipoQuestao::ProximaEscolha, quantas)};
    return Resolve(std::move(exercicio));
}

}  // namespace tardomil
