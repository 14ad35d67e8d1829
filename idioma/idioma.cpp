// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioma/idioma.h"

#include <algorithm>
#include <atomic>

#include "idioma/catalogo.h"

namespace tardomil {

namespace {
// Holds the one language of the process and answers from it. Tr and SeparadorDecimal read it at
// each call, so DefineIdioma changes later texts and not strings already built. LeIdioma
// understands a single name, and IdiomaDoAmbiente applies it to each entry of LANGUAGE and then to
// LANG. Relaxed order is enough because no other data is published along with the language.
std::atomic<TIdioma> idiomaAtual{TIdioma::Portugues};

// Unknown names are skipped: "fr:en_US:pt" gives English.
std::optional<TIdioma> IdiomaDaLista(std::string_view lista) {
    while (!lista.empty()) {
        const std::size_t doisPontos = lista.find(':');
        if (auto idioma = LeIdioma(lista.substr(0, doisPontos))) return idioma;
        if (doisPontos == std::string_view::npos) break;
        lista.remove_prefix(doisPontos + 1);
    }
    return std::nullopt;
}
}  // namespace

void DefineIdioma(TIdioma idioma) { idiomaAtual.store(idioma, std::memory_order_relaxed); }

TIdioma IdiomaAtual() { return idiomaAtual.load(std::memory_order_relaxed); }

std::optional<TIdioma> LeIdioma(std::string_view nome) {
    // A locale's name carries its country, encoding and variant after the language.
    const std::size_t fim = nome.find_first_of("_-.@");
    const std::string_view lingua = nome.substr(0, fim);
    if (fim != std::string_view::npos && fim != 2) return std::nullopt;
    if (lingua == "pt") return TIdioma::Portugues;
    if (lingua == "en") return TIdioma::Ingles;
    return std::nullopt;
}

std::string_view CodigoDoIdioma(TIdioma idioma) { return idioma == TIdioma::Ingles ? "en" : "pt"; }

std::string_view NomeDoIdioma(TIdioma idioma) { return idioma == TIdioma::Ingles ? "English" : "Português"; }

TIdioma IdiomaDoAmbiente(const char* language, const char* lang) {
    if (language)
        if (auto idioma = IdiomaDaLista(language)) return *idioma;
    if (lang)
        if (auto idioma = LeIdioma(lang)) return *idioma;
    return TIdioma::Portugues;
}

std::string_view Tr(std::string_view fonte) {
    if (IdiomaAtual() == TIdioma::Portugues) return fonte;
    const TTraducao* fim = kCatalogoIngles + kTamanhoCatalogoIngles;
    // Binary search, so the catalog must stay sorted by Fonte in string_view's order. lower_bound
    // may stop at a neighbour or at the end, hence the check below. A source not found is returned
    // as the caller's own view, which must outlive its use.
    const TTraducao* achada = std::lower_bound(
        kCatalogoIngles, fim, fonte, [](const TTraducao& t, std::string_view f) { return t.Fonte < f; });
    return achada != fim && achada->Fonte == fonte ? achada->Ingles : fonte;
}

char SeparadorDecimal() { return IdiomaAtual() == TIdioma::Ingles ? '.' : ','; }

}  // namespace tardomil
