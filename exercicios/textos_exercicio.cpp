// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/textos_exercicio.h"

#include "inspecao/textos.h"

namespace tardomil {

std::string TextoDoNoh(const TEstado& celula, int64_t t) {
    return TextoDaCelula(celula) + ", t = " + std::to_string(t);
}

std::string TextoDeMilesimos(int64_t milesimos) { return TextoDoNumero(static_cast<double>(milesimos) / 1000); }

std::string Veredito(bool respondida, bool certa, std::string_view razao) {
    std::string frase = !respondida ? "Sem resposta: " : certa ? "Certo: " : "Errado: ";
    return frase += razao;
}

std::string NomeDaBusca(const TPartidaDoExercicio& partida, int32_t busca) {
    const TBuscaNaPartida& entrada = partida.Busca(busca);
    std::string nome = "busca " + std::to_string(busca) + " (ciclo " + std::to_string(entrada.Ciclo);
    if (entrada.Voo) nome += ", com a bola em voo";
    return nome + ")";
}

}  // namespace tardomil
