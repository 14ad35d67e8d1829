// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/opcoes_simulador.h"

#include <optional>

#include "exercicios/opcoes_do_exercicio.h"
#include "idioma/formata.h"
#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "world/enumeracao.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

// Where the run the options ask for takes its options from.
TOnde Modo(const OpcoesSimulador& opcoes) {
    // Corrigir is tested first, so when --partidas is also given the options are still judged as
    // those of a correction.
    if (opcoes.Corrigir) return kNaCorrecao;
    return opcoes.Partidas ? kNasPartidas : kNumaPartida;
}

// The first option given that this run cannot take: one that tells a single match
// among --partidas, or one of --partidas without it.
const TOpcao* ForaDoLugar(const OpcoesSimulador& opcoes, const std::vector<const TOpcao*>& dadas) {
    // Onde is a set of bits, and an option fits when it shares one with the mode. dadas is in
    // command-line order, so the leftmost misplaced option is the one named.
    for (const TOpcao* opcao : dadas)
        if (!(opcao->Onde & Modo(opcoes))) return opcao;
    // Null means that every option given fits the run.
    return nullptr;
}

// "--partidas", "--partidas ou --corrigir": the runs an option belongs to.
std::string ComQue(const TOpcao& opcao) {
    std::vector<std::string_view> com;
    if (opcao.Onde & kNasPartidas) com.push_back("--partidas");
    if (opcao.Onde & kNaCorrecao) com.push_back("--corrigir");
    return Enumera(com, Tr("ou"));
}

// What the options given refuse together, once the whole line is read.
std::optional<ErroDeUso> ConfereJuntas(const OpcoesSimulador& opcoes, const std::vector<const TOpcao*>& dadas) {
    // The order of the checks decides which message a line with several faults gets. dadas holds
    // --repetir itself, hence the > 1; options that go with any run were never put in it.
    if (opcoes.Repetir && (dadas.size() > 1 || !opcoes.Arquivos.empty()))
        return ErroDeUso{std::string(
            Tr("--repetir não combina com outras opções nem com um arquivo de cenário: o traço traz os seus"))};
    // A replay names no scenario file, so it has to leave before the checks below that demand one.
    if (opcoes.Repetir) return std::nullopt;
    // Found once but told in three ways: the two refusals just below name the run that excludes
    // the option, while the last one, for a single match, waits until the files are checked.
    const TOpcao* fora = ForaDoLugar(opcoes, dadas);
    if (fora && opcoes.Corrigir)
        return ErroDeUso{
            Formata(Tr("--corrigir não combina com %1: o exercício já traz a cena e as opções da partida"), fora->Longa)};
    if (fora && opcoes.Partidas)
        return ErroDeUso{Formata(
            Tr("--partidas não combina com %1, que é de uma partida só (repita a partida k sozinha com --semente S+k)"),
            fora->Longa)};
    // A correction takes one or more result files and leaves here, past the rules that concern
    // scenario files.
    if (opcoes.Corrigir) {
        if (opcoes.Arquivos.empty())
            return ErroDeUso{std::string(Tr("falta o arquivo de resultado: --corrigir EXERCICIO RESULTADO..."))};
        return std::nullopt;
    }
    if (opcoes.Arquivos.empty())
        return ErroDeUso{std::string(Tr("falta o arquivo do cenário (use - para ler da entrada padrão)"))};
    if (!opcoes.Partidas && opcoes.Arquivos.size() > 1)
        return ErroDeUso{Formata(Tr("mais de um arquivo de cenário: '%1' e '%2' (vários arquivos só com --partidas)"),
                                 TextoDoArgumento(opcoes.Arquivos[0]), TextoDoArgumento(opcoes.Arquivos[1]))};
    if (fora) return ErroDeUso{Formata(Tr("%1 só vale com %2"), fora->Longa, ComQue(*fora))};
    if (opcoes.Comparar && opcoes.VarianteEscolhida)
        return ErroDeUso{std::string(
            Tr("--comparar já joga todas as combinações; não combina com --heuristica, --planejador nem --desempate"))};
    // Traco is optional: when absent it does not equal "-", so only a trace sent to standard
    // output clashes.
    if (opcoes.Eventos && opcoes.Traco == "-")
        return ErroDeUso{std::string(Tr("--eventos e --traco - escreveriam ambos na saída padrão"))};
    if (opcoes.VerificarHeuristica && opcoes.Eventos)
        return ErroDeUso{std::string(Tr("--verificar-heuristica e --eventos escreveriam ambos na saída padrão"))};
    if (opcoes.VerificarHeuristica && opcoes.Traco)
        return ErroDeUso{
            std::string(Tr("--verificar-heuristica não combina com --traco: jogue a partida uma vez com cada uma"))};
    // Without the first test, two absent names would compare equal and be refused.
    if (opcoes.Csv && opcoes.Csv == opcoes.PorBusca)
        return ErroDeUso{Formata(Tr("--csv e --por-busca escreveriam ambos em '%1'"), TextoDoArgumento(*opcoes.Csv))};
    if (opcoes.Exercicio)
        for (const TOpcao* opcao : dadas)
            if (!DefineOExercicio(*opcao) && opcao->Secao != SecaoDaAjuda::Exercicios)
                return ErroDeUso{Formata(Tr("--exercicio não combina com %1, que um exercício não leva"), opcao->Longa)};
    return std::nullopt;
}

// A file name is kept as its bytes; any other value is read as text.
bool EhNomeDeArquivo(const TOpcao& opcao) {
    // A list says itself whether it holds file names; a single text is a file name when its Nome
    // is empty. Any other target gives false.
    if (const auto* lista = std::get_if<TNaLista>(&opcao.Alvo)) return lista->Arquivos;
    const auto* texto = std::get_if<TNoTexto>(&opcao.Alvo);
    return texto && texto->Nome.empty();
}

// An expression's error points at its column under the text as it was given.
ErroDeUso ValorInvalido(const TOpcao& opcao, const std::string& valor) {
    const TRecusaDoValor recusa = PorQueRecusa(opcao, valor);
    std::string mensagem =
        Formata(Tr("valor inválido para %1: '%2' (%3)"), opcao.Longa, TextoDoArgumento(valor), recusa.Motivo);
    // Only a column above zero gets the second line; other refusals have just the reason in
    // brackets.
    if (recusa.Coluna > 0) {
        mensagem += '\n';
        mensagem += TextoComCircunflexo(TextoDoArgumento(valor), recusa.Coluna, "  ");
    }
    return ErroDeUso{std::move(mensagem)};
}

}  // namespace

// Reads left to right and returns at the first error or request, so --ajuda before an unknown
// option gives the help and after it gives the error. What depends on several options is checked
// only after the loop, since they may come in any order.
LinhaDeComando AnalisaArgumentos(const std::vector<std::string>& argumentos) {
    OpcoesSimulador opcoes;
    std::vector<const TOpcao*> dadas;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        // A lone "-" is standard input. The empty argument counts as a file name too, and testing
        // for it first keeps front() off an empty string.
        if (argumento == "-" || argumento.empty() || argumento.front() != '-') {
            opcoes.Arquivos.push_back(argumento);
            continue;
        }
        const TOpcao* opcao = OpcaoDaLinhaDeComando(argumento);
        if (!opcao) return ErroDeUso{Formata(Tr("opção desconhecida: '%1'"), TextoDoArgumento(argumento))};
        if (const auto* pedido = std::get_if<TPedido>(&opcao->Alvo)) {
            if (*pedido == TPedido::Ajuda) return PedidoDeAjuda{};
            return PedidoDeVersao{};
        }
        if (!TomaValor(*opcao)) {
            LigaChave(*opcao, opcoes);
        } else {
            if (i + 1 == argumentos.size()) return ErroDeUso{Formata(Tr("a opção %1 precisa de um valor"), argumento)};
            // The next argument is taken whatever it looks like, so a value may begin with "-".
            // Moving i keeps it from being read again as an option or a file.
            const std::string& valor = argumentos[++i];
            const std::string texto = EhNomeDeArquivo(*opcao) ? valor : TextoDoArgumento(valor);
            if (!DefineValor(*opcao, texto, opcoes)) return ValorInvalido(*opcao, texto);
        }
        // Options valid in any run stay out of dadas, so the joint checks never refuse them.
        if (!(opcao->Onde & kEmQualquerUma)) dadas.push_back(opcao);
    }
    // The pictures and sweeps are read only from a line that passed the joint checks. Each reading
    // gives either its list or a message, which becomes the usage error.
    if (auto erro = ConfereJuntas(opcoes, dadas)) return *erro;
    auto imagens = LeImagensPedidas(opcoes.Imagens, opcoes.Traco);
    if (auto* erro = std::get_if<std::string>(&imagens)) return ErroDeUso{*erro};
    opcoes.ImagensPedidas = std::move(std::get<std::vector<TImagemPedida>>(imagens));
    auto varreduras = LeVarreduras(opcoes.Varrer, dadas, opcoes.Comparar);
    if (auto* erro = std::get_if<std::string>(&varreduras)) return ErroDeUso{*erro};
    opcoes.Varreduras = std::move(std::get<std::vector<TVarredura>>(varreduras));
    return opcoes;
}

std::optional<TIdioma> IdiomaPedido(const std::vector<std::string>& argumentos) {
    TOpcoesEscolhidas lidas;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const TOpcao* opcao = OpcaoDaLinhaDeComando(argumentos[i]);
        // Unknown options and a missing last value are passed over in silence here, because
        // AnalisaArgumentos reports them.
        if (!opcao || !TomaValor(*opcao) || i + 1 == argumentos.size()) continue;
        // The value is skipped for every option that takes one, so in "--csv --idioma" the second
        // word is a file name and not a request for a language.
        ++i;
        if (opcao->Onde & kEmQualquerUma) DefineValor(*opcao, argumentos[i], lidas);
    }
    return lidas.Idioma;
}

// Text already in UTF-8 comes back unchanged, so a second pass does no harm. A lone byte E9 is not
// valid UTF-8 and becomes C3 A9, "é".
std::string TextoDoArgumento(const std::string& bytes) { return EhUtf8(bytes) ? bytes : Latin1ParaUtf8(bytes); }

}  // namespace tardomil
