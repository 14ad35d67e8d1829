// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "exercicios/exercicio.h"
#include "simulation/link_de_opcoes.h"

namespace tardomil {

// A link to the page that carries an exercise: ?exercicio=TEXT, TEXT being the
// exercise's compact JSON (ExercicioCompacto) in base64url, which a query holds as it
// is. Within the page's limit for links (LimiteDoLink).
TLinkEscrito EscreveLinkDoExercicio(std::string_view endereco, const TExercicio& exercicio);

// The exercise a link's query carries (with or without its "?"), or why the link
// cannot be read, in a sentence for the page.
std::variant<TExercicio, std::string> LeLinkDoExercicio(std::string_view consulta);

}  // namespace tardomil
