// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exercicios/criar_exercicio.h"
#include "planner/variante.h"
#include "world/texto_configuracao.h"

namespace tardomil {

// The example scenarios, each with the behaviour it is shown with.
struct TExemplo {
    // File name only; the folder is put in front when the file is read.
    std::string Arquivo;
    bool Protetor = false;
    bool Ataque = false;
};

// Tests pick scenes by position, such as 3 for the attackers and 4 for the blocked shot, so add
// new ones at the end.
inline const std::vector<TExemplo> kExemplos = {
    {"exemplo_dois_adversarios.txt"},           {"defesa_do_goleiro.txt"}, {"adversarios_protetores.txt", true},
    {"adversarios_atacantes.txt", false, true}, {"chute_bloqueado.txt"},   {"configuracao_invalida.txt"},
};

inline std::vector<std::string> LinhasDoExemplo(const std::string& arquivo) {
    // Read as bytes, because the text is Latin-1 and is converted to UTF-8 before it is split into
    // lines. A file that cannot be opened gives empty text here, not an exception.
    std::ifstream entrada(std::string(TARDOMIL_EXEMPLOS) + "/" + arquivo, std::ios::binary);
    std::ostringstream bytes;
    bytes << entrada.rdbuf();
    return DivideLinhas(Latin1ParaUtf8(bytes.str()));
}

inline TOrigemDaPartida OrigemDoExemplo(const TExemplo& exemplo, const TVariantePlanejador& variante,
                                        uint32_t semente = 1000) {
    TOrigemDaPartida origem;
    origem.Cena = LinhasDoExemplo(exemplo.Arquivo);
    // A flag can only switch its box on; unset, the default option stands.
    if (exemplo.Protetor) origem.Opcoes.Caixas[Caixa::CBProtetor] = true;
    if (exemplo.Ataque) origem.Opcoes.Caixas[Caixa::CBAtaque] = true;
    origem.Opcoes.Variante = variante;
    origem.Semente = semente;
    return origem;
}

}  // namespace tardomil
