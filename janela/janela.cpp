// SPDX-License-Identifier: GPL-3.0-or-later
#include "janela/janela.h"

namespace tardomil {

void TJanela::LimpaCampo() {
    for (int32_t x = 0; x < Colunas; ++x)
        for (int32_t y = 0; y < Linhas; ++y) PintaCelula(x, y, clGreen);
}

std::string TextoDaCaixaDeErro(const std::string& mensagem) {
    // A NUL byte would end the text wherever a front end hands it on as a C string,
    // and hide what follows it: the box shows it as \0 instead.
    std::string texto;
    for (const char c : mensagem) {
        if (c == '\0')
            texto += "\\0";
        else
            texto += c;
    }
    // Texts are UTF-8: the last byte of a multi-byte character is above '.' too,
    // so comparing the last byte gives the rule for every character.
    if (!mensagem.empty() && static_cast<unsigned char>(mensagem.back()) > '.') texto += '.';
    return texto;
}

}  // namespace tardomil
