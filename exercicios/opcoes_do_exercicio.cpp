// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/opcoes_do_exercicio.h"

#include "world/erro.h"
#include "world/tokens.h"

namespace tardomil {

bool VaiNasOpcoesDoExercicio(const TOpcao& opcao) {
    return (opcao.Onde & kNoLink) && !opcao.Longa.empty() && opcao.Secao != SecaoDaAjuda::Planejador &&
           &opcao != OpcaoDaLinhaDeComando("--semente");
}

bool DefineOExercicio(const TOpcao& opcao) {
    return (opcao.Onde & kNoLink) || (opcao.Secao == SecaoDaAjuda::Planejador && (opcao.Onde & kNumaPartida));
}

std::string ConfereTamanhoDaPartida(const TOpcoesEscolhidas& opcoes) {
    const std::string timeout = opcoes.Timeout.value_or(std::string(TimeoutDaTabela().Padrao));
    const std::string deveSer = "opcoes.timeout: num exercício, um inteiro até " + std::to_string(kCiclosDoExercicio);
    try {
        if (StrToInt(timeout) > kCiclosDoExercicio) return deveSer + " (o exercício traz " + timeout + ")";
    } catch (const EErro&) {
        return deveSer + " (o exercício traz '" + timeout + "')";
    }
    if (opcoes.LimiteBusca > kLimiteBuscaDoExercicio)
        return "opcoes.limite-busca: num exercício, no máximo " + std::to_string(kLimiteBuscaDoExercicio) +
               " escolhas por busca (o exercício traz " + std::to_string(opcoes.LimiteBusca) + ")";
    return "";
}

}  // namespace tardomil
