// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/opcoes_do_exercicio.h"

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "world/erro.h"
#include "world/tokens.h"

namespace tardomil {

bool VaiNasOpcoesDoExercicio(const TOpcao& opcao) {
    // The seed is told apart by its address, so opcao must be the table's own entry: a copy of the
    // seed's would pass as an ordinary option.
    return (opcao.Onde & kNoLink) && !opcao.Longa.empty() && opcao.Secao != SecaoDaAjuda::Planejador &&
           &opcao != OpcaoDaLinhaDeComando("--semente");
}

bool DefineOExercicio(const TOpcao& opcao) {
    return (opcao.Onde & kNoLink) || (opcao.Secao == SecaoDaAjuda::Planejador && (opcao.Onde & kNumaPartida));
}

std::string ConfereTamanhoDaPartida(const TOpcoesEscolhidas& opcoes) {
    // Options without a timeout are judged by the table's default, the one they would be played
    // with. Only upper bounds are tested here.
    const std::string timeout = opcoes.Timeout.value_or(std::string(TimeoutDaTabela().Padrao));
    try {
        if (StrToInt(timeout) > kCiclosDoExercicio)
            return Formata(Tr("opcoes.timeout: num exercício, um inteiro até %1 (o exercício traz %2)"),
                           kCiclosDoExercicio, timeout);
    } catch (const EErro&) {
        // StrToInt throws on text that is not an integer; the message then puts that text in
        // quotes, which the one for too large a number does not.
        return Formata(Tr("opcoes.timeout: num exercício, um inteiro até %1 (o exercício traz '%2')"),
                       kCiclosDoExercicio, timeout);
    }
    if (opcoes.LimiteBusca > kLimiteBuscaDoExercicio)
        return Formata(Tr("opcoes.limite-busca: num exercício, no máximo %1 escolhas por busca (o exercício traz %2)"),
                       kLimiteBuscaDoExercicio, opcoes.LimiteBusca);
    return "";
}

}  // namespace tardomil
