// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "exercicios/textos_exercicio.h"
#include "exercicios/tipos_de_questao.h"
#include "inspecao/caminho.h"
#include "inspecao/textos.h"
#include "planner/noh.h"

namespace tardomil {

namespace {

struct TValores {
    const TNohRegistrado& Noh;
    int64_t HMilesimos;
    int64_t Milesimos(CampoDoNoh campo) const {
        switch (campo) {
            case CampoDoNoh::G: return Noh.G * 1000;
            case CampoDoNoh::H: return HMilesimos;
            case CampoDoNoh::F: break;
        }
        return Noh.G * 1000 + HMilesimos;
    }
};

TValores Valores(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    const TNohRegistrado& noh = partida.Busca(questao.Busca).Busca.Escolhas[static_cast<size_t>(questao.Escolha)].Noh;
    const double h = partida.MedidaDaBusca(questao.Busca).Mede(noh.Celula, static_cast<int32_t>(noh.G));
    return {noh, TNOH::EmMilesimos(h)};
}

int64_t Distancia(const TEstado& a, const TEstado& b, bool rei) {
    const int64_t dx = std::llabs(int64_t{a.X} - b.X);
    const int64_t dy = std::llabs(int64_t{a.Y} - b.Y);
    return rei ? std::max(dx, dy) : dx + dy;
}

// The cell a named heuristic measured to: the nearest of its goal cells, the first
// in their order among equals.
std::optional<TEstado> Destino(const TCenaRegistrada& cena, const TEstado& celula, bool rei) {
    const TEstado bola{cena.Bola.X, cena.Bola.Y};
    const std::vector<TEstado> destinos =
        rei && cena.Objetivo != bola ? std::vector<TEstado>{cena.Objetivo} : cena.Alvos;
    std::optional<TEstado> melhor;
    for (const TEstado& d : destinos)
        if (!melhor || Distancia(celula, d, rei) < Distancia(celula, *melhor, rei)) melhor = d;
    return melhor;
}

// "|9 − 5| + |6 − 6|", or with max for king moves. Appended piece by piece: GCC 12
// warns falsely on a literal + a temporary string.
std::string Diferencas(const TEstado& de, const TEstado& para, bool rei) {
    std::string texto = rei ? "max(|" : "|";
    ((((texto += std::to_string(para.X)) += " − ") += std::to_string(de.X)) += rei ? "|, |" : "| + |") +=
        std::to_string(para.Y);
    ((texto += " − ") += std::to_string(de.Y)) += rei ? "|)" : "|";
    return texto;
}

// Where H came from, for the marks and the sentence.
struct TOrigem {
    std::string Razao;
    std::optional<TEstado> Destino;
};

TOrigem OrigemDoH(const TPartidaDoExercicio& partida, const TQuestao& questao, const TValores& v) {
    const TBuscaNaPartida& entrada = partida.Busca(questao.Busca);
    const TVariantePlanejador& variante = partida.Variante();
    const TEstado& celula = v.Noh.Celula;
    const std::string h = "H = " + TextoDeMilesimos(v.HMilesimos);
    switch (variante.Heuristica) {
        case TipoHeuristica::Zero: return {h + ": a heurística zero não estima nada.", std::nullopt};
        case TipoHeuristica::Expressao: {
            const TOrigemDoH origem =
                partida.MedidaDaBusca(questao.Busca).Origem(celula, static_cast<int32_t>(v.Noh.G));
            if (entrada.Cena.Alvos.empty() &&
                entrada.Cena.Objetivo == TEstado{entrada.Cena.Bola.X, entrada.Cena.Bola.Y})
                return {h + ": a cena não tem posição de chute.", std::nullopt};
            return {h + ": o menor valor da expressão " + variante.Expressao->Texto() + ", medida até " +
                        TextoDaCelula(origem.Destino) + ", é " + TextoDoNumero(origem.Valor) + ".",
                    origem.Destino};
        }
        case TipoHeuristica::Manhattan:
        case TipoHeuristica::Chebyshev: break;
    }
    const bool rei = variante.Heuristica == TipoHeuristica::Chebyshev;
    const std::optional<TEstado> destino = Destino(entrada.Cena, celula, rei);
    if (!destino || v.HMilesimos == 10000 * 1000) return {h + ": não há para onde medir.", destino};
    const std::string oQue = rei ? "passos de rei até " : "colunas mais linhas até ";
    const bool objetivo = rei && entrada.Cena.Objetivo != TEstado{entrada.Cena.Bola.X, entrada.Cena.Bola.Y};
    const std::string aonde = objetivo ? "a célula objetivo " : "a posição de chute mais próxima, ";
    return {"H = " + Diferencas(celula, *destino, rei) + " = " + TextoDeMilesimos(v.HMilesimos) + ": " + oQue + aonde +
                TextoDaCelula(*destino) + ".",
            destino};
}

std::string RazaoDoG(const TPartidaDoExercicio& partida, const TQuestao& questao, const TValores& v) {
    const int32_t esperas = PassosDeEspera(CaminhoAte(partida.Busca(questao.Busca).Busca, questao.Escolha));
    std::string texto =
        "G = " + std::to_string(v.Noh.G) + ": o nó está " + Contagem(v.Noh.G, "passo", "passos") + " depois do início";
    if (esperas > 0) texto += ", " + (esperas == 1 ? std::string("um") : std::to_string(esperas)) + " deles de espera";
    return texto + ".";
}

// "F", "G", "H".
std::string Rotulo(CampoDoNoh campo) {
    std::string rotulo(PalavraDoCampo(campo));
    for (char& c : rotulo) c = static_cast<char>(c - 'a' + 'A');
    return rotulo;
}

}  // namespace

TQuestaoPreparada PreparaValor(const TPartidaDoExercicio& partida, const TQuestao& questao) {
    TQuestaoPreparada preparada;
    preparada.Questao = questao;
    const TNohRegistrado& noh = partida.Busca(questao.Busca).Busca.Escolhas[static_cast<size_t>(questao.Escolha)].Noh;
    const CampoDoNoh campo = questao.Campo.value_or(CampoDoNoh::F);
    const std::string inicio =
        "Na " + NomeDaBusca(partida, questao.Busca) + ", a escolha " + std::to_string(questao.Escolha) + " toma o nó ";
    TVistaDaQuestao& vista = preparada.Vista;
    vista.Busca = questao.Busca;
    vista.Escolha = questao.Escolha;
    vista.MostraValores = false;
    vista.MostraFrente = false;
    if (campo == CampoDoNoh::G) {
        // The layer would tell G; the path the inspector draws to the pick tells it too,
        // once counted.
        preparada.Enunciado = inicio + "em " + TextoDaCelula(noh.Celula) +
                              " (marcado). Qual é o seu G, os passos desde o início contando as esperas?";
        vista.Tempo = 0;
        vista.Marcas.push_back({TipoMarca::Pergunta, noh.Celula, -1});
    } else {
        preparada.Enunciado =
            inicio + TextoDoNoh(noh.Celula, noh.G) + " (marcado). Qual é o seu " + Rotulo(campo) +
            (campo == CampoDoNoh::F ? " = G + H?" : ", com a heurística " + NomeDaHeuristica(partida.Variante()) + "?");
        vista.Tempo = static_cast<int32_t>(noh.G);
        vista.Marcas.push_back({TipoMarca::Pergunta, noh.Celula, static_cast<int32_t>(noh.G)});
    }
    return preparada;
}

TCorrecao CorrigeValor(const TPartidaDoExercicio& partida, const TQuestaoPreparada& questao,
                       const TResposta& resposta) {
    const TQuestao& q = questao.Questao;
    const CampoDoNoh campo = q.Campo.value_or(CampoDoNoh::F);
    const TValores v = Valores(partida, q);
    const int64_t certo = v.Milesimos(campo);
    const auto* valor = std::get_if<TRespostaValor>(&resposta);
    const bool certa = valor && std::isfinite(valor->Valor) && std::abs(valor->Valor) < 1e12 &&
                       std::llround(valor->Valor * 1000) == certo;

    const TOrigem origem = OrigemDoH(partida, q, v);
    std::string razao;
    switch (campo) {
        case CampoDoNoh::F:
            razao = "F = G + H = " + std::to_string(v.Noh.G) + " + " + TextoDeMilesimos(v.HMilesimos) + " = " +
                    TextoDeMilesimos(certo) + ". " + origem.Razao;
            break;
        case CampoDoNoh::H: razao = origem.Razao; break;
        case CampoDoNoh::G: razao = RazaoDoG(partida, q, v); break;
    }
    if (valor && !certa) razao += " Você respondeu " + TextoDoNumero(valor->Valor) + ".";

    TCorrecao correcao;
    correcao.Certa = certa;
    correcao.Frase = Veredito(valor != nullptr, certa, razao);
    correcao.RespostaCerta = TextoDeMilesimos(certo);
    TVistaDaQuestao& vista = correcao.Vista;
    vista.Busca = q.Busca;
    vista.Escolha = q.Escolha;
    vista.Tempo = static_cast<int32_t>(v.Noh.G);
    vista.Marcas.push_back({TipoMarca::Pergunta, v.Noh.Celula, static_cast<int32_t>(v.Noh.G)});
    if (campo == CampoDoNoh::G) {
        const std::vector<TEstado> caminho = CaminhoAte(partida.Busca(q.Busca).Busca, q.Escolha);
        for (size_t t = 0; t < caminho.size(); ++t)
            vista.Marcas.push_back({TipoMarca::Caminho, caminho[t], static_cast<int32_t>(t)});
    } else if (origem.Destino) {
        vista.Marcas.push_back({TipoMarca::PosicaoChute, *origem.Destino, -1});
    }
    return correcao;
}

}  // namespace tardomil
