// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/escolha_do_planejador.h"

#include <algorithm>

#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

namespace {

// Keeps the planner choice for coming matches in two halves: what the lists and the text field
// show (heuristica_, texto_, erro_) and what a match would play (variante_). The halves part while
// the typed expression does not compile: the list still shows the expression, but variante_ goes
// back to nomeada_, the last named heuristic. Choosing the expression and typing it both end in
// CompilaExpressao, while Define takes a finished variant as it is.
constexpr TItemDoPlanejamento kHeuristicas[] = {
    {"manhattan", "Manhattan: colunas + linhas (a do programa)"},
    {"chebyshev", "Chebyshev: passos de rei"},
    {"zero", "Zero: sem estimativa (Dijkstra)"},
    {TEscolhaDoPlanejador::Expressao, "Expressão…"},
};

constexpr TItemDoPlanejamento kPlanejadores[] = {
    {"tempo", "Tempo: prevê os adversários (o do programa)"},
    {"sem-tempo", "Sem tempo: adversários como paredes"},
};

constexpr TItemDoPlanejamento kDesempates[] = {
    {"programa", "Do programa: a ordem do quicksort"},
    {"livro", "Do livro: menor F, depois menor H, depois o primeiro"},
};

bool NaLista(std::span<const TItemDoPlanejamento> lista, std::string_view valor) {
    return std::any_of(lista.begin(), lista.end(), [valor](const TItemDoPlanejamento& i) { return i.Valor == valor; });
}

}  // namespace

std::span<const TItemDoPlanejamento> TEscolhaDoPlanejador::Heuristicas() { return kHeuristicas; }
std::span<const TItemDoPlanejamento> TEscolhaDoPlanejador::Planejadores() { return kPlanejadores; }
std::span<const TItemDoPlanejamento> TEscolhaDoPlanejador::Desempates() { return kDesempates; }

std::string_view TEscolhaDoPlanejador::AjudaDaExpressao() {
    return Tr("H em dx, dy (do nó até o objetivo, com sinal), adx, ady (sem sinal), t (o tempo do nó), x, y; "
              "números como 0.5; + - * / e parênteses; min, max, abs, sqrt. Ex.: max(adx, ady)");
}

bool TEscolhaDoPlanejador::EscolheHeuristica(std::string_view valor) {
    // DefineHeuristica takes expression texts as well as names, so a text such as "2 * adx" has to
    // be turned away here, before anything changes.
    if (!NaLista(kHeuristicas, valor)) return false;
    heuristica_ = valor;
    if (valor == Expressao) {
        // Compiles the text kept from earlier, so returning to the expression brings back its
        // heuristic or its error.
        CompilaExpressao();
    } else {
        erro_.reset();
        DefineHeuristica(variante_, valor);
        // Remembered as the heuristic to fall back on if an expression typed later has an error.
        nomeada_ = variante_.Heuristica;
    }
    return true;
}

bool TEscolhaDoPlanejador::EscolhePlanejador(std::string_view valor) {
    const auto planejador = PlanejadorDoNome(valor);
    if (planejador) variante_.Planejador = *planejador;
    return planejador.has_value();
}

bool TEscolhaDoPlanejador::EscolheDesempate(std::string_view valor) {
    const auto desempate = DesempateDoNome(valor);
    if (desempate) variante_.Desempate = *desempate;
    return desempate.has_value();
}

void TEscolhaDoPlanejador::EscreveExpressao(std::string_view texto) {
    texto_ = texto;
    heuristica_ = Expressao;
    CompilaExpressao();
}

void TEscolhaDoPlanejador::CompilaExpressao() {
    auto compilada = TExpressaoHeuristica::Compila(texto_);
    if (auto* erro = std::get_if<TErroExpressao>(&compilada)) {
        erro_ = std::move(*erro);
        // Typing "2 * adx" passes through "2", which compiles, and "2 *", which does not; at that
        // point the match gets nomeada_ rather than a leftover "2".
        variante_.Heuristica = nomeada_;
        variante_.Expressao.reset();
        return;
    }
    erro_.reset();
    variante_.Heuristica = TipoHeuristica::Expressao;
    variante_.Expressao =
        std::make_shared<const TExpressaoHeuristica>(std::get<TExpressaoHeuristica>(std::move(compilada)));
}

std::string TEscolhaDoPlanejador::TextoDoErro() const {
    if (!erro_) return "";
    return Formata(Tr("%1. Enquanto houver erro, as partidas usam %2."), erro_->Texto(), NomeDaHeuristica(variante_));
}

std::string TEscolhaDoPlanejador::Resumo() const {
    return Formata(Tr("As próximas partidas usam %1."), NomeDaVariante(variante_));
}

std::string TEscolhaDoPlanejador::NotaDoCampo() const {
    if (variante_ == TVariantePlanejador{}) return "";
    return Formata(Tr("Planejamento: %1."), NomeDaVariante(variante_));
}

// An expression leaves nomeada_ as it was, so a later typing error falls back to the heuristic
// named before it, Manhattan at first. A named heuristic leaves texto_ alone, so the typed text
// survives.
void TEscolhaDoPlanejador::Define(const TVariantePlanejador& variante) {
    variante_ = variante;
    erro_.reset();
    if (variante.Expressao) {
        heuristica_ = Expressao;
        texto_ = variante.Expressao->Texto();
    } else {
        heuristica_ = NomeDaHeuristica(variante.Heuristica);
        nomeada_ = variante.Heuristica;
    }
}

std::optional<TVariantePlanejador> TEscolhaDoPlanejador::ExpressaoEscrita() const {
    TVariantePlanejador escrita = variante_;
    // Tried on a copy, so the current choice stands. A typed name such as "zero" is refused first,
    // because DefineHeuristica would accept it as the named heuristic; a result from
    // DefineHeuristica means the text did not compile.
    if (texto_.empty() || HeuristicaDoNome(texto_) || DefineHeuristica(escrita, texto_)) return std::nullopt;
    return escrita;
}

}  // namespace tardomil
