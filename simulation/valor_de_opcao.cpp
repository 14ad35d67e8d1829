// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/valor_de_opcao.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "world/enumeracao.h"

namespace tardomil {

namespace {

// Gives each row of the options table its behaviour: accepting a value, explaining a refusal,
// telling whether a choice departs from its default, writing it back as text and filling in its
// help. Which of these apply depends on the alternative held in the row's Alvo, so most functions
// visit that variant with a set of lambdas, where one for an exact type wins over the generic
// fallback. TomaValor separates the options that go through DefineValor from those that LigaChave
// sets. Choices live in the caller's TOpcoesEscolhidas; nothing is kept here between calls.
template <typename... Casos>
struct Visita : Casos... {
    using Casos::operator()...;
};
// Clang before 17 deduces no aggregate's arguments by itself.
template <typename... Casos>
Visita(Casos...) -> Visita<Casos...>;

// Plain decimal digits within the range; a sign, a space or a point is refused.
std::optional<int64_t> InteiroNoIntervalo(std::string_view texto, int64_t minimo, int64_t maximo) {
    // Emptiness is tested first because front() needs a character. The digit test is needed
    // because from_chars itself accepts a leading minus, so "-1" is refused even where the range
    // goes below zero.
    if (texto.empty() || texto.front() < '0' || texto.front() > '9') return std::nullopt;
    int64_t valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [parou, erro] = std::from_chars(texto.data(), fim, valor);
    // from_chars stops at the first character that is no digit and still reports success, so "3x"
    // is caught only by parou != fim. A number too large for int64_t comes back as an error.
    // Leading zeros pass: "007" is 7.
    if (erro != std::errc() || parou != fim || valor < minimo || valor > maximo) return std::nullopt;
    return valor;
}

std::string Faixa(int64_t minimo, int64_t maximo) { return Formata(Tr("%1 a %2"), minimo, maximo); }

void Substitui(std::string& texto, std::string_view marca, const std::string& valor) {
    // Only the first occurrence is replaced, and a text without the mark stays as it is, so
    // callers need not check for it.
    if (const size_t onde = texto.find(marca); onde != std::string::npos) texto.replace(onde, marca.size(), valor);
}

// What its values are: "um inteiro de 1 a 3", "manhattan, chebyshev ou zero".
std::string ValoresAceitos(const TOpcao& opcao) {
    return std::visit(Visita{
                          [](const TNoControle& c) { return Formata(Tr("um inteiro de %1"), Faixa(c.Minimo, c.Maximo)); },
                          [](const TNoInteiro& i) { return Formata(Tr("um inteiro de %1"), Faixa(i.Minimo, i.Maximo)); },
                          [](const TNoNome& n) { return Enumera(n.Nomes(), Tr("ou")); },
                          [](const auto&) { return std::string(Tr("um texto")); },
                      },
                      opcao.Alvo);
}

}  // namespace

bool TomaValor(const TOpcao& opcao) {
    // ArgumentosDaPartida relies on this to decide whether a value follows the option's name.
    return !std::holds_alternative<TNaCaixa>(opcao.Alvo) && !std::holds_alternative<TNaChave>(opcao.Alvo) &&
           !std::holds_alternative<TPedido>(opcao.Alvo);
}

void LigaChave(const TOpcao& opcao, TOpcoesEscolhidas& opcoes) {
    // Sets rather than toggles: a box that starts checked becomes unchecked, and giving the switch
    // twice changes nothing more. A row of any other kind is left alone.
    if (const auto* caixa = std::get_if<TNaCaixa>(&opcao.Alvo)) opcoes.Caixas[caixa->Qual] = !caixa->Padrao;
    if (const auto* chave = std::get_if<TNaChave>(&opcao.Alvo)) opcoes.*(chave->Campo) = true;
}

bool DefineValor(const TOpcao& opcao, std::string_view texto, TOpcoesEscolhidas& opcoes) {
    return std::visit(Visita{
                          [&](const TNoControle& c) {
                              const auto valor = InteiroNoIntervalo(texto, c.Minimo, c.Maximo);
                              // The cast loses nothing, since the value already lies between two
                              // int32_t bounds. A refused text leaves the earlier choice in place.
                              if (valor) opcoes.Controles[c.Qual] = static_cast<int32_t>(*valor);
                              return valor.has_value();
                          },
                          [&](const TNoTexto& t) {
                              // Any text is accepted here, and even an empty one counts as given,
                              // because the optional then holds a value.
                              opcoes.*(t.Campo) = std::string(texto);
                              return true;
                          },
                          [&](const TNoInteiro& i) {
                              const auto valor = InteiroNoIntervalo(texto, i.Minimo, i.Maximo);
                              if (valor) i.Define(opcoes, *valor);
                              return valor.has_value();
                          },
                          [&](const TNoNome& n) { return n.Define(opcoes, texto); },
                          [&](const TNaLista& l) {
                              (opcoes.*(l.Campo)).emplace_back(texto);
                              return true;
                          },
                          [](const auto&) { return false; },
                      },
                      opcao.Alvo);
}

TRecusaDoValor PorQueRecusa(const TOpcao& opcao, std::string_view texto) {
    // The text is not judged again here, so this is meant for one that DefineValor has refused.
    // Without a Recusa the reason is what would have been accepted, with column 0.
    if (const auto* nome = std::get_if<TNoNome>(&opcao.Alvo); nome && nome->Recusa) return nome->Recusa(texto);
    return {Formata(Tr("esperado %1"), ValoresAceitos(opcao)), 0};
}

// The column counts characters, so a character of several bytes takes one space.
std::string TextoComCircunflexo(std::string_view texto, int32_t coluna, std::string_view recuo) {
    std::string linhas(recuo);
    linhas += texto;
    linhas += '\n';
    linhas += recuo;
    // Column 4 puts three spaces before the caret. Column 0, an unknown place, would give -1 and a
    // huge size_t without the max; with it the caret falls under the first character.
    linhas.append(static_cast<size_t>(std::max(coluna - 1, 0)), ' ');
    linhas += '^';
    return linhas;
}

bool DifereDoPadrao(const TOpcao& opcao, const TOpcoesEscolhidas& opcoes) {
    // Integer and name rows carry no default of their own, so it is read from a freshly made
    // TOpcoesEscolhidas through the same Valor function.
    const TOpcoesEscolhidas padrao;
    // There is no generic fallback in this visit, so a new alternative in TAlvoDaOpcao will not
    // compile until it is handled here.
    return std::visit(Visita{
                          [&](const TNaCaixa& c) {
                              // A box missing from the map was never chosen and counts as being at
                              // its default.
                              const auto marcada = opcoes.Caixas.find(c.Qual);
                              return marcada != opcoes.Caixas.end() && marcada->second != c.Padrao;
                          },
                          [&](const TNoControle& c) {
                              const auto posicao = opcoes.Controles.find(c.Qual);
                              return posicao != opcoes.Controles.end() && posicao->second != c.Padrao;
                          },
                          [&](const TNoTexto& t) {
                              const auto& texto = opcoes.*(t.Campo);
                              // A file name, which has no Nome, differs as soon as it is given; an
                              // edit of the window differs only when its text is not the default.
                              return texto && (t.Nome.empty() || *texto != t.Padrao);
                          },
                          [&](const TNoInteiro& i) {
                              const auto valor = i.Valor(opcoes);
                              return valor && valor != i.Valor(padrao);
                          },
                          [&](const TNoNome& n) { return n.Valor(opcoes) != n.Valor(padrao); },
                          [&](const TNaLista& l) { return !(opcoes.*(l.Campo)).empty(); },
                          [&](const TNaChave& c) { return opcoes.*(c.Campo); },
                          [](TPedido) { return false; },
                      },
                      opcao.Alvo);
}

std::string ValorComoTexto(const TOpcao& opcao, const TOpcoesEscolhidas& opcoes) {
    return std::visit(Visita{
                          [&](const TNoControle& c) {
                              const auto posicao = opcoes.Controles.find(c.Qual);
                              // Falls back to the table's default for a control nobody set, so the
                              // text is what the match would use.
                              return std::to_string(posicao != opcoes.Controles.end() ? posicao->second : c.Padrao);
                          },
                          [&](const TNoTexto& t) { return (opcoes.*(t.Campo)).value_or(std::string(t.Padrao)); },
                          [&](const TNoInteiro& i) {
                              const auto valor = i.Valor(opcoes);
                              return valor ? std::to_string(*valor) : std::string();
                          },
                          [&](const TNoNome& n) { return std::string(n.Valor(opcoes)); },
                          [](const auto&) { return std::string(); },
                      },
                      opcao.Alvo);
}

std::vector<std::string> ArgumentosDaPartida(const TOpcoesEscolhidas& opcoes) {
    std::vector<std::string> argumentos;
    for (const TOpcao& opcao : TabelaDeOpcoes()) {
        // Follows the table's order, not the order in which the options were given, so equal
        // choices yield equal arguments.
        if (!(opcao.Onde & kNoRegistro) || !DifereDoPadrao(opcao, opcoes)) continue;
        // For a check box the name alone is enough: it is listed only when it differs from its
        // default, which is just what LigaChave sets when reading it back. An option with a value
        // adds two separate elements, name then value.
        argumentos.emplace_back(opcao.Longa);
        if (TomaValor(opcao)) argumentos.push_back(ValorComoTexto(opcao, opcoes));
    }
    return argumentos;
}

std::string AjudaDaOpcao(const TOpcao& opcao) {
    // Translation comes before the marks are filled, because Tr is given the table's text as
    // written; a translation must therefore keep the marks in braces unchanged.
    std::string texto(Tr(opcao.Ajuda));
    Substitui(texto, "{varriveis}", Enumera(NomesVarriveis(), Tr("ou")));
    const TOpcoesEscolhidas padrao;
    std::visit(Visita{
                   [&](const TNoControle& c) {
                       Substitui(texto, "{faixa}", Faixa(c.Minimo, c.Maximo));
                       Substitui(texto, "{padrao}", std::to_string(c.Padrao));
                   },
                   [&](const TNoTexto& t) { Substitui(texto, "{padrao}", std::string(t.Padrao)); },
                   [&](const TNoInteiro& i) {
                       Substitui(texto, "{faixa}", Faixa(i.Minimo, i.Maximo));
                       if (const auto valor = i.Valor(padrao)) Substitui(texto, "{padrao}", std::to_string(*valor));
                   },
                   [&](const TNoNome& n) { Substitui(texto, "{padrao}", std::string(n.Valor(padrao))); },
                   [](const auto&) {},
               },
               opcao.Alvo);
    return texto;
}

}  // namespace tardomil
