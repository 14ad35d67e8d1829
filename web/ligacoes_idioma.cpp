// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script sees of the language: the one the core gives its texts in,
// the languages it knows under their own names, and the catalog's English of a text,
// so that the page's own texts come from the same catalog as the core's.
#include <emscripten/bind.h>
#include <optional>
#include <string>
#include <vector>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "simulation/link_de_opcoes.h"
#include "web/conversoes_pagina.h"

namespace tardomil {

namespace {

struct TIdiomaNaPagina {
    std::string Codigo;
    std::string Nome;
};

std::string Codigo(std::optional<TIdioma> idioma) { return idioma ? std::string(CodigoDoIdioma(*idioma)) : ""; }

// False, and the language kept, for a name that is no known language's.
bool DefineIdiomaDaPagina(const std::string& nome) {
    const std::optional<TIdioma> idioma = LeIdioma(nome);
    if (idioma) DefineIdioma(*idioma);
    return idioma.has_value();
}

std::string IdiomaAtualDaPagina() { return Codigo(IdiomaAtual()); }

// "pt" or "en" for a name a browser or a link gives ("en-GB", "pt_BR"...); "" for another.
std::string LeIdiomaDaPagina(const std::string& nome) { return Codigo(LeIdioma(nome)); }

std::string IdiomaDoLinkDaPagina(const std::string& consulta) { return Codigo(IdiomaDoLink(consulta)); }

std::vector<TIdiomaNaPagina> Idiomas() {
    std::vector<TIdiomaNaPagina> idiomas;
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles})
        idiomas.push_back({std::string(CodigoDoIdioma(idioma)), std::string(NomeDoIdioma(idioma))});
    return idiomas;
}

std::string Traduz(const std::string& texto) { return std::string(Tr(texto)); }

std::string FormataNaPagina(const std::string& modelo, const std::vector<std::string>& valores) {
    return FormataLista(modelo, valores.data(), static_cast<int>(valores.size()));
}

}  // namespace

EMSCRIPTEN_BINDINGS(tardomil_idioma) {
    TObjeto<TIdiomaNaPagina>("Idioma").Campo<&TIdiomaNaPagina::Codigo>("codigo").Campo<&TIdiomaNaPagina::Nome>("nome");
    emscripten::function("defineIdioma", &DefineIdiomaDaPagina);
    emscripten::function("idiomaAtual", &IdiomaAtualDaPagina);
    emscripten::function("leIdioma", &LeIdiomaDaPagina);
    emscripten::function("idiomaDoLink", &IdiomaDoLinkDaPagina);
    emscripten::function("idiomas", Chamada<&Idiomas>);
    emscripten::function("traduz", &Traduz);
    emscripten::function("formata", Chamada<&FormataNaPagina>);
}

}  // namespace tardomil
