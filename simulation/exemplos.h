// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string_view>
#include <utility>

#include "janela/janela.h"

namespace tardomil {

// One of the example scenes shipped in examples/, with the options it is made for.
struct TExemplo {
    std::string_view Arquivo;  // its file in examples/
    std::string_view Titulo;   // as a menu names it
    // The boxes it sets when chosen. Every example sets the three opponent behaviours,
    // so that none left over from an earlier choice mixes in; options it does not
    // name (speed, trails, step by step...) stay as the user set them.
    std::span<const std::pair<Caixa, bool>> Caixas;
};

// The examples in the order a menu lists them: from the plainest match to the scene
// that cannot be played.
std::span<const TExemplo> Exemplos();

// The example of that file; nullptr when none is.
const TExemplo* ExemploDoArquivo(std::string_view arquivo);

}  // namespace tardomil
