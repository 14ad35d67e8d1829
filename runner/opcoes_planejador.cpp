// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/opcoes_planejador.h"

namespace tardomil {

namespace {

// Reads the command-line options that choose the planner and checks at the end that they fit
// together. LeOpcaoDoPlanejador matches one argument by its exact name and passes an option that
// takes a name to LeNome, which converts the next argument through the function it is given and
// stores the result inside opcoes.Variante. A problem travels back as its message, and an empty
// optional means success. ConfereOpcoesDoPlanejador has to wait for the whole line, because
// --partidas may be typed after --comparar.
template <typename Tipo>
std::optional<std::string> LeNome(const std::vector<std::string>& argumentos, size_t& i,
                                  std::optional<Tipo> (*doNome)(std::string_view), Tipo& destino,
                                  std::string_view validos) {
    const std::string& nome = argumentos[i];
    if (i + 1 == argumentos.size()) return "a opção " + nome + " precisa de um valor";
    const std::string& valor = argumentos[++i];
    const std::optional<Tipo> lido = doNome(valor);
    if (!lido)
        return "valor inválido para " + nome + ": '" + TextoDoArgumento(valor) + "' (esperado " + std::string(validos) +
               ")";
    // Written only once the name is recognised, so a refused value leaves the destination as it
    // was.
    destino = *lido;
    return std::nullopt;
}

}  // namespace

LeituraDeOpcao LeOpcaoDoPlanejador(const std::vector<std::string>& argumentos, size_t& i, OpcoesSimulador& opcoes) {
    const std::string& argumento = argumentos[i];
    if (argumento == "--comparar") {
        opcoes.Comparar = true;
        return {true, std::nullopt};
    }
    if (argumento == "--heuristica") {
        // Set whatever the value turns out to be: naming the default planner still counts as a
        // choice, which ConfereOpcoesDoPlanejador refuses beside --comparar.
        opcoes.VarianteEscolhida = true;
        return {true,
                LeNome(argumentos, i, &HeuristicaDoNome, opcoes.Variante.Heuristica, "manhattan, chebyshev ou zero")};
    }
    if (argumento == "--planejador") {
        opcoes.VarianteEscolhida = true;
        return {true, LeNome(argumentos, i, &PlanejadorDoNome, opcoes.Variante.Planejador, "tempo ou sem-tempo")};
    }
    // Reconhecida stays false and i has not moved, so AnalisaArgumentos can go on to try the same
    // argument as an option with a value.
    return {};
}

std::optional<ErroDeUso> ConfereOpcoesDoPlanejador(const OpcoesSimulador& opcoes) {
    if (!opcoes.Comparar) return std::nullopt;
    if (!opcoes.Partidas) return ErroDeUso{"--comparar precisa de --partidas N"};
    if (opcoes.VarianteEscolhida)
        return ErroDeUso{"--comparar já joga todas as combinações; não combina com --heuristica nem --planejador"};
    return std::nullopt;
}

std::string AjudaDoPlanejador() {
    return "Planejador (o padrão é o do programa, tempo com manhattan):\n"
           "  --heuristica NOME       manhattan (distância em colunas e linhas até a posição de\n"
           "                          chute mais próxima), chebyshev (passos de rei até o\n"
           "                          objetivo da busca) ou zero (busca de custo uniforme)\n"
           "  --planejador NOME       tempo (prevê os adversários a cada passo) ou sem-tempo\n"
           "                          (as células atuais dos adversários viram paredes)\n"
           "  --comparar              com --partidas: joga cada arquivo com tempo × manhattan,\n"
           "                          chebyshev e zero e com sem-tempo × manhattan, nas mesmas\n"
           "                          sementes, e compara numa tabela\n";
}

}  // namespace tardomil
