// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/link_exercicio.h"

#include "exercicios/arquivo_exercicio.h"
#include "exercicios/base64url.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"

namespace tardomil {

namespace {

// Shared by the writer and the reader, so that both agree on it; the "?" is left out because the
// reader accepts a query with or without it.
constexpr std::string_view kChave = "exercicio=";

}  // namespace

TLinkEscrito EscreveLinkDoExercicio(std::string_view endereco, const TExercicio& exercicio) {
    // The "?" is added without looking at endereco, which must therefore come without a query of
    // its own.
    std::string link(endereco);
    (link += '?') += kChave;
    link += CodificaBase64Url(ExercicioCompacto(exercicio));
    // The limit is on the whole link, address included; past it the link comes back empty with the
    // reason beside it.
    if (link.size() > LimiteDoLink)
        return {"", std::string(Tr("O exercício não cabe num link (mais de 16 KB); grave-o num arquivo."))};
    return {std::move(link), ""};
}

std::variant<TExercicio, std::string> LeLinkDoExercicio(std::string_view consulta) {
    if (consulta.size() > LimiteDoLink) return std::string(Tr("O link tem mais de 16 KB e não foi lido."));
    if (consulta.starts_with('?')) consulta.remove_prefix(1);
    // An "&" would begin a second parameter; base64url has no such character, so finding one means
    // the query holds more than the exercise.
    if (!consulta.starts_with(kChave) || consulta.find('&') != std::string_view::npos)
        return std::string(Tr("O link de um exercício leva só \"exercicio=\" e o exercício."));
    const auto texto = DecodificaBase64Url(consulta.substr(kChave.size()));
    if (!texto)
        return std::string(Tr("O link do exercício está malformado (um caractere fora do base64url) e não foi lido."));
    auto exercicio = LeExercicio(*texto);
    // The reader's reason is set inside a sentence for the page.
    if (auto* erro = std::get_if<std::string>(&exercicio))
        return Formata(Tr("O exercício do link não pôde ser lido: %1."), *erro);
    return exercicio;
}

}  // namespace tardomil
