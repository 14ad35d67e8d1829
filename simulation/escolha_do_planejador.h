// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "planner/expressao_heuristica.h"
#include "planner/variante.h"

namespace tardomil {

// One entry of a list of "Planejamento": the name a link and tardomil-sim give it, and
// its words.
struct TItemDoPlanejamento {
    std::string_view Valor;
    std::string_view Rotulo;
};

// "Planejamento", the planner of the next matches as the window and the page choose it:
// the heuristic (a named one, or an expression typed beside the list and checked as it
// is typed), the planner and the tie-break. Both front ends draw this one model.
class TEscolhaDoPlanejador {
public:
    // The last entry of the heuristics' list: the expression typed.
    static constexpr std::string_view Expressao = "expressao";
    static std::span<const TItemDoPlanejamento> Heuristicas();
    static std::span<const TItemDoPlanejamento> Planejadores();
    static std::span<const TItemDoPlanejamento> Desempates();
    // What an expression may use, for the text beside its field.
    static std::string_view AjudaDaExpressao();
    // The window's title (the page's group) and the names of its parts.
    static constexpr std::string_view Titulo = "Planejamento";
    static constexpr std::string_view RotuloDaHeuristica = "Heurística";
    static constexpr std::string_view RotuloDaExpressao = "Expressão";
    static constexpr std::string_view RotuloDoPlanejador = "Planejador";
    static constexpr std::string_view RotuloDoDesempate = "Desempate";

    // A value of its list; false, and nothing changes, for any other.
    bool EscolheHeuristica(std::string_view valor);
    bool EscolhePlanejador(std::string_view valor);
    bool EscolheDesempate(std::string_view valor);
    // The expression as it stands while it is typed; typing it chooses it.
    void EscreveExpressao(std::string_view texto);

    // The values chosen in the three lists, and the expression's text (kept while
    // another heuristic is chosen).
    std::string_view Heuristica() const { return heuristica_; }
    std::string_view Planejador() const { return NomeDoPlanejador(variante_.Planejador); }
    std::string_view Desempate() const { return NomeDoDesempate(variante_.Desempate); }
    const std::string& TextoDaExpressao() const { return texto_; }

    // Why the expression chosen is none, while it is not; none otherwise.
    const std::optional<TErroExpressao>& Erro() const { return erro_; }
    // Said beside the field: "coluna 9: esperado ',' ou ')'. Enquanto houver erro, as
    // partidas usam manhattan."; empty without an error.
    std::string TextoDoErro() const;

    // What the next match plays: the lists' choices, with the last named heuristic
    // chosen while the expression has an error (not a part of it that was whole as it
    // was typed, such as the "2" of "2 * adx").
    const TVariantePlanejador& Variante() const { return variante_; }
    // "As próximas partidas usam tempo × max(adx, ady), desempate do livro."
    std::string Resumo() const;
    // What the main field's tooltip adds: "Planejamento: tempo × zero."; empty while
    // the program's own planner is chosen, which the field leaves unsaid.
    std::string NotaDoCampo() const;
    // Takes the planner a link or a command line chose.
    void Define(const TVariantePlanejador& variante);
    // The expression typed, when it is one, with the planner and tie-break chosen,
    // whichever heuristic is chosen: the learner's own, for "Comparar".
    std::optional<TVariantePlanejador> ExpressaoEscrita() const;

private:
    void CompilaExpressao();

    std::string heuristica_{NomeDaHeuristica(TipoHeuristica::Manhattan)};
    TipoHeuristica nomeada_ = TipoHeuristica::Manhattan;
    std::string texto_;
    std::optional<TErroExpressao> erro_;
    TVariantePlanejador variante_;
};

}  // namespace tardomil
