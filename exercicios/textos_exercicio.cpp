// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/textos_exercicio.h"

#include <algorithm>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "inspecao/textos.h"

namespace tardomil {

// Builds the phrases that questions and their grading share, taking most templates through Tr and
// filling them with Formata. The language is read at each call, so a string already built keeps
// its old language after a change. TextoDeMilesimos goes through TextoDoValor, which puts in the
// separator.
std::string TextoDoNoh(const TEstado& celula, int64_t t) {
    return TextoDaCelula(celula) + ", t = " + std::to_string(t);
}

// The inspector's numbers may come with a decimal comma; a learner of each language
// reads them with its own separator.
std::string TextoDoValor(double valor) {
    std::string texto = TextoDoNumero(valor);
    std::replace(texto.begin(), texto.end(), ',', SeparadorDecimal());
    return texto;
}

// Dividing as a double keeps the fraction: 2500 gives 2.5, where integer division would give 2.
std::string TextoDeMilesimos(int64_t milesimos) { return TextoDoValor(static_cast<double>(milesimos) / 1000); }

std::string Veredito(bool respondida, bool certa, std::string_view razao) {
    // respondida is tested first, so certa has no effect when nothing was answered.
    const std::string_view modelo = !respondida ? "Sem resposta: %1" : certa ? "Certo: %1" : "Errado: %1";
    return Formata(Tr(modelo), razao);
}

std::string NomeDaBusca(const TPartidaDoExercicio& partida, int32_t busca) {
    const TBuscaNaPartida& entrada = partida.Busca(busca);
    return Formata(Tr(entrada.Voo ? "busca %1 (ciclo %2, com a bola em voo)" : "busca %1 (ciclo %2)"), busca,
                   entrada.Ciclo);
}

std::string Contada(int64_t quantidade, std::string_view singular, std::string_view plural) {
    // Only exactly 1 takes the singular; 0 reads as a plural.
    return Formata(Tr(quantidade == 1 ? singular : plural), quantidade);
}

}  // namespace tardomil
