// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/ajuda.h"

#include <string_view>
#include <vector>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "planner/variante.h"
#include "relatos/versao.h"
#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "world/enumeracao.h"

namespace tardomil {

namespace {

// Where an option's text begins, after the names.
constexpr size_t kColunaDoTexto = 26;

std::string TituloDaSecao(SecaoDaAjuda secao) {
    switch (secao) {
        case SecaoDaAjuda::Partida: return std::string(Tr("Opções da partida (o padrão é o da janela):"));
        case SecaoDaAjuda::Execucao: return std::string(Tr("Opções da execução:"));
        case SecaoDaAjuda::Partidas: {
            std::vector<std::string_view> soDeUma;
            // Onde is a set of bits, and only those within kNoSimulador count here: an option is
            // listed when kNumaPartida is the only one of them it has. Because the names come from
            // the table, a new option of that sort joins the title without a change here.
            for (const TOpcao& opcao : TabelaDeOpcoes())
                if ((opcao.Onde & kNoSimulador) == kNumaPartida) soDeUma.push_back(opcao.Longa);
            return Formata(Tr("Muitas partidas (não combina com %1):"), Enumera(soDeUma, Tr("nem")));
        }
        case SecaoDaAjuda::Planejador: {
            // A default-constructed variant stands for the program's own choice, so the title
            // follows when that default changes.
            const TVariantePlanejador doPrograma;
            return Formata(Tr("Planejador (o padrão é o do programa, %1 com %2):"), NomeDoPlanejador(doPrograma.Planejador),
                           NomeDaHeuristica(doPrograma.Heuristica));
        }
        case SecaoDaAjuda::Exercicios: return std::string(Tr("Exercícios:"));
    }
    return "";
}

// The names, then the text from its column, its further lines under it; a row of
// switches with the same text shares one.
std::string LinhasDaSecao(SecaoDaAjuda secao) {
    std::string linhas;
    const auto tabela = TabelaDeOpcoes();
    for (size_t i = 0; i < tabela.size(); ++i) {
        const TOpcao& opcao = tabela[i];
        // An entry without a long name gets no line of its own in the help.
        if (opcao.Secao != secao || opcao.Longa.empty()) continue;
        // Appended piece by piece: GCC 12 warns falsely on a literal + a temporary string.
        std::string nomes = "  ";
        nomes += opcao.Longa;
        if (!opcao.Valor.empty()) (nomes += ' ') += Tr(opcao.Valor);
        // Takes in the entries right after this one that also have no value and share its section
        // and text, and moves i past them so that the outer loop does not print them again.
        // Switches meant to share a row must therefore be neighbours in the table. opcao still
        // refers to the first of them, whose text is the one printed.
        while (opcao.Valor.empty() && i + 1 < tabela.size() && tabela[i + 1].Valor.empty() &&
               tabela[i + 1].Secao == secao && tabela[i + 1].Ajuda == opcao.Ajuda)
            (nomes += ", ") += tabela[++i].Longa;
        linhas += nomes;
        // Names that reach the text's column get a line to themselves, and the text starts on the
        // next one after 26 spaces. Shorter names are padded up to the column: 20 bytes get 6
        // spaces, and 25 still leave one space before the text.
        if (nomes.size() >= kColunaDoTexto) linhas += '\n';
        linhas.append(kColunaDoTexto - (nomes.size() < kColunaDoTexto ? nomes.size() : 0), ' ');
        // The indent is added after every newline in the text, so a text that ended in one would
        // leave a line of blanks behind it.
        for (const char c : AjudaDaOpcao(opcao)) {
            linhas += c;
            if (c == '\n') linhas.append(kColunaDoTexto, ' ');
        }
        linhas += '\n';
    }
    return linhas;
}

}  // namespace

std::string TextoDeAjuda() {
    std::string texto(
        Tr("Uso: tardomil-sim [OPÇÕES] ARQUIVO\n"
           "     tardomil-sim --partidas N [OPÇÕES] ARQUIVO...\n"
           "     tardomil-sim --exercicio N [OPÇÕES] ARQUIVO\n"
           "     tardomil-sim --corrigir EXERCICIO [--csv ARQUIVO] RESULTADO...\n"
           "Joga uma partida do Tardomil sem janela, a partir de um arquivo de cenário\n"
           "(- lê da entrada padrão), e relata o que a janela mostraria. Com --partidas,\n"
           "joga N partidas de cada arquivo e resume os resultados. Com --exercicio, escreve\n"
           "um exercício sobre as buscas da partida; com --corrigir, corrige os resultados.\n"));
    // The sections come out in the order of this list, whatever the table's order. A new section
    // has to be added here as well as to TituloDaSecao, or its options are missing from the help.
    for (const SecaoDaAjuda secao : {SecaoDaAjuda::Partida, SecaoDaAjuda::Execucao, SecaoDaAjuda::Partidas,
                                     SecaoDaAjuda::Planejador, SecaoDaAjuda::Exercicios})
        ((texto += '\n') += TituloDaSecao(secao)) += '\n' + LinhasDaSecao(secao);
    // The exit codes are plain text here, tied to no constant, so a change in what the program
    // returns has to be repeated in this paragraph.
    return (texto += '\n') +=
           Tr("Saída: 0 quando o cenário rodou (qualquer que seja o resultado), 2 para erros de uso\n"
              "e quando um arquivo não pôde ser lido (ou, com --partidas, estava vazio; com\n"
              "--exercicio e --corrigir, era um exercício ou resultado malformado ou alterado) ou\n"
              "criado, 1 quando uma saída (a padrão, o traço, o CSV) não pôde ser gravada ou, com\n"
              "--repetir, quando a partida repetida difere do traço; 130 ou 143 quando SIGINT ou\n"
              "SIGTERM interrompeu a gravação de um arquivo, que então fica como estava.\n");
}

std::string TextoDaVersao() { return "tardomil-sim " + std::string(VersaoDoPrograma()) + "\n"; }

}  // namespace tardomil
