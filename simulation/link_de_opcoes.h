// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "idioma/idioma.h"
#include "simulation/opcoes_escolhidas.h"

namespace tardomil {

// A link to the page carries a scene and the options in its query,
// ?cena=TEXTO&semente=7&ataque&forca=3, each key and value percent-encoded, under
// the link keys of the options table. A link longer than this is not read.
inline constexpr size_t LimiteDoLink = 16 * 1024;

struct TLinkLido {
    // Why the link was not read, in a sentence for the page; empty when it was. A
    // link not read sets nothing and leaves the scene empty.
    std::string Erro;
    // The scene's text; none when the link carries no scene.
    std::optional<std::string> Cena;
    TOpcoesEscolhidas Opcoes;
};

// Reads the query of a link, with or without its "?". A link asking a search bound
// above limiteBuscaMaximo, which the page can hold, is not read. Its language
// (idioma=en) is checked here and taken by IdiomaDoLink.
TLinkLido LeLink(std::string_view consulta, int32_t limiteBuscaMaximo);

struct TLinkEscrito {
    std::string Endereco;
    // Why there is no link (the scene does not fit in one); empty when there is.
    std::string Erro;
};

// The language a link asks the page to speak (?idioma=en or pt), which the page takes
// before it reads the rest, so that what it says of the link is in that language;
// none when the link names none or not one of them.
std::optional<TIdioma> IdiomaDoLink(std::string_view consulta);

// The link at the page's address to the scene with every option a link may carry
// that differs from its default, and the language when it is not Portuguese.
TLinkEscrito EscreveLink(std::string_view endereco, std::string_view cena, const TOpcoesEscolhidas& opcoes);

}  // namespace tardomil
