// SPDX-License-Identifier: GPL-3.0-or-later
#include "janela/janela.h"

namespace tardomil {

void TJanela::LimpaCampo() {
    for (int32_t x = 0; x < Colunas; ++x)
        for (int32_t y = 0; y < Linhas; ++y) PintaCelula(x, y, clGreen);
}

std::string TextoDaCaixaDeErro(const std::string& mensagem) {
    // Texts are UTF-8: the last byte of a multi-byte character is above '.' too,
    // so comparing the last byte gives the rule for every character.
    if (!mensagem.empty() && static_cast<unsigned char>(mensagem.back()) > '.') return mensagem + ".";
    return mensagem;
}

}  // namespace tardomil
