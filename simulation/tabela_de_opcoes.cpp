// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/tabela_de_opcoes.h"

#include <cstdlib>
#include <limits>
#include <type_traits>

namespace tardomil {

namespace {

template <typename T>
struct EhOpcional : std::false_type {};
template <typename T>
struct EhOpcional<std::optional<T>> : std::true_type {};

// An integer held in a field of TOpcoesEscolhidas, plain or optional.
template <auto Campo>
constexpr TNoInteiro Inteiro(int64_t minimo, int64_t maximo) {
    using Tipo = std::remove_cvref_t<decltype(std::declval<TOpcoesEscolhidas&>().*Campo)>;
    const auto define = [](TOpcoesEscolhidas& o, int64_t valor) {
        if constexpr (EhOpcional<Tipo>::value)
            o.*Campo = static_cast<typename Tipo::value_type>(valor);
        else
            o.*Campo = static_cast<Tipo>(valor);
    };
    const auto le = [](const TOpcoesEscolhidas& o) -> std::optional<int64_t> {
        if constexpr (EhOpcional<Tipo>::value) {
            if (!(o.*Campo)) return std::nullopt;
            return static_cast<int64_t>(*(o.*Campo));
        } else {
            return static_cast<int64_t>(o.*Campo);
        }
    };
    return {minimo, maximo, define, le};
}

// A part of the planner, chosen by its name.
template <auto Campo, auto DoNome, auto Nome>
constexpr TNoNome ParteDoPlanejador(std::vector<std::string_view> (*nomes)()) {
    const auto define = [](TOpcoesEscolhidas& o, std::string_view nome) {
        const auto lida = DoNome(nome);
        if (lida) {
            o.Variante.*Campo = *lida;
            o.VarianteEscolhida = true;
        }
        return lida.has_value();
    };
    return {nomes, define, [](const TOpcoesEscolhidas& o) { return Nome(o.Variante.*Campo); }};
}

// The heuristic: one of its names, or an expression of the user's.
constexpr TNoNome Heuristica() {
    const auto define = [](TOpcoesEscolhidas& o, std::string_view texto) {
        if (DefineHeuristica(o.Variante, texto)) return false;
        o.VarianteEscolhida = true;
        return true;
    };
    const auto valor = [](const TOpcoesEscolhidas& o) -> std::string_view {
        if (o.Variante.Expressao) return o.Variante.Expressao->Texto();
        return NomeDaHeuristica(o.Variante.Heuristica);
    };
    return {&NomesDasHeuristicas, define, valor};
}

using O = TOpcoesEscolhidas;
using S = SecaoDaAjuda;

// The options, one row each, in the order --ajuda lists them within each group.
//
// To add an option, add its row, in the order of TOpcao's fields:
//   1. its long option on tardomil-sim's command line ("--x"; "" for none), and what
//      --ajuda calls its value ("N", "TEXTO", "ARQUIVO", "NOME"; "" for a switch);
//   2. its key in a link to the page ("x"; "" for none);
//   3. where it may be given: kNoLink, kNumaPartida, kNasPartidas, kNaCorrecao, or a sum of them
//      (kNoSimulador, kEmTodos). A link key without kNoLink is refused in a link with a
//      message: an option the page cannot play yet;
//   4. its group in --ajuda and its text there ({faixa}, {padrao}, "\n" as TOpcao says);
//   5. what it sets: TNaCaixa or TNoControle for a control of the main window, named as
//      the logic reads it, with its default (and range); otherwise a field of
//      TOpcoesEscolhidas, added there for it, as TNoTexto, Inteiro<&O::Campo>(min, max),
//      a name of a list (ParteDoPlanejador) or TNaChave.
// The command line, --ajuda and so the manual page, links, the main window's and the
// page's controls and the in-memory window's defaults follow from the row; what is left
// is its use, the code that reads the value.
constexpr TOpcao kOpcoes[] = {
    // The main window's controls.
    {"--timeout", "TEXTO", "timeout", kEmTodos, S::Partida, "texto do campo \"Timeout (iterações)\" (padrão {padrao})",
     TNoTexto{&O::Timeout, "TimeOutEdit", "30"}},
    {"--forca", "N", "forca", kEmTodos, S::Partida, "velocidade da bola, {faixa} (padrão {padrao})",
     TNoControle{Controle::ScrollBola, "ScrollBola", 1, 3, 2}},
    {"--area", "N", "area", kEmTodos, S::Partida, "área do goleiro em colunas, {faixa} (padrão {padrao})",
     TNoControle{Controle::SpinEdit1, "SpinEdit1", 1, 20, 4}},
    // tardomil-sim does not pause, so the speed is the page's and the window's alone.
    {"", "", "velocidade", kNoLink, S::Partida, "",
     TNoControle{Controle::ScrollBarVelocidade, "ScrollBarVelocidade", 40, 400, 200}},
    {"--sem-goleiro", "", "sem-goleiro", kEmTodos, S::Partida, "desmarca \"Ativar Goleiro\"",
     TNaCaixa{Caixa::CBGoleiro, "CBGoleiro", true}},
    {"--sem-replanejamento", "", "sem-replanejamento", kEmTodos, S::Partida, "desmarca \"Replanejamento Pós-Chute\"",
     TNaCaixa{Caixa::CBPoschute, "CBPoschute", true}},
    {"--aleatorio", "", "aleatorio", kEmTodos, S::Partida, "adversários em \"Movimento Aleatório\"",
     TNaCaixa{Caixa::CBAdversario, "CBAdversario", false}},
    {"--protetor", "", "protetor", kEmTodos, S::Partida, "adversários protegem a bola",
     TNaCaixa{Caixa::CBProtetor, "CBProtetor", false}},
    {"--ataque", "", "ataque", kEmTodos, S::Partida, "adversários atacam o robô",
     TNaCaixa{Caixa::CBAtaque, "CBAtaque", false}},
    {"--rastro-robo", "", "rastro-robo", kEmTodos, S::Partida, "deixam rastros no campo",
     TNaCaixa{Caixa::CBRastroRobo, "CBRastroRobo", false}},
    {"--rastro-adversario", "", "rastro-adversario", kEmTodos, S::Partida, "deixam rastros no campo",
     TNaCaixa{Caixa::CBRastroAdversario, "CBRastroAdversario", false}},
    {"--rastro-bola", "", "rastro-bola", kEmTodos, S::Partida, "deixam rastros no campo",
     TNaCaixa{Caixa::CBRastroBola, "CBRastroBola", false}},
    {"--rastro-goleiro", "", "rastro-goleiro", kEmTodos, S::Partida, "deixam rastros no campo",
     TNaCaixa{Caixa::CBRastroGoleiro, "CBRastroGoleiro", false}},
    {"--mostrar-rota", "", "mostrar-rota", kEmTodos, S::Partida, "mostra a rota planejada a cada passo",
     TNaCaixa{Caixa::CBPlan, "CBPlan", false}},
    {"--passo-a-passo", "", "passo-a-passo", kEmTodos, S::Partida,
     "execução passo a passo (as mensagens são aceitas na hora)",
     TNaCaixa{Caixa::CBPassoAPasso, "CBPassoAPasso", false}},

    // How tardomil-sim runs.
    {"--semente", "N", "semente", kEmTodos, S::Execucao,
     "o relógio começa em N ms ({faixa}) e avança 1 ms\na cada leitura; sem ela, começa na hora do dia",
     Inteiro<&O::Semente>(0, std::numeric_limits<uint32_t>::max())},
    {"--limite-busca", "N", "limite-busca", kEmTodos, S::Execucao,
     "escolhas após as quais uma busca desiste (padrão {padrao})",
     Inteiro<&O::LimiteBusca>(1, std::numeric_limits<int32_t>::max())},
    {"--atualizar", "", "", kNumaPartida, S::Execucao, "atualiza o campo em vez de jogar uma partida",
     TNaChave{&O::Atualizar}},
    {"--parar-apos", "N", "", kNoSimulador, S::Execucao, "clica em \"Fim de Jogo\" no N-ésimo processamento de eventos",
     Inteiro<&O::PararApos>(1, std::numeric_limits<int64_t>::max())},
    {"--eventos", "", "", kNumaPartida, S::Execucao, "imprime o registro de eventos em vez do relato",
     TNaChave{&O::Eventos}},
    {"--traco", "ARQUIVO", "", kNumaPartida, S::Execucao,
     "grava cada busca da partida em JSON (- para a saída\npadrão, que então leva só o traço)",
     TNoTexto{&O::Traco, "", ""}},
    {"--ajuda", "", "", kNoSimulador, S::Execucao, "mostra este texto", TPedido::Ajuda},
    {"--versao", "", "", kNoSimulador, S::Execucao, "mostra a versão do programa", TPedido::Versao},

    // Many matches at once.
    {"--partidas", "N", "", kNasPartidas, S::Partidas,
     "joga N partidas de cada arquivo; a partida k (de 0) usa\na semente S+k, com S a de --semente ou a hora do dia",
     Inteiro<&O::Partidas>(1, 1'000'000'000)},
    {"--tarefas", "J", "", kNasPartidas, S::Partidas, "partidas jogadas ao mesmo tempo (padrão: uma por núcleo)",
     Inteiro<&O::Tarefas>(1, 256)},
    {"--csv", "ARQUIVO", "", kNasPartidas | kNaCorrecao, S::Partidas,
     "uma linha por partida em CSV (- para a saída padrão);\ncom --corrigir, uma por resultado",
     TNoTexto{&O::Csv, "", ""}},

    // The planner. The page plays the program's own so far.
    {"--heuristica", "NOME", "heuristica", kNoSimulador, S::Planejador,
     "manhattan (distância em colunas e linhas até a posição de\nchute mais próxima), chebyshev (passos de rei "
     "até o\nobjetivo da busca) ou zero (busca de custo uniforme)",
     Heuristica()},
    {"--planejador", "NOME", "planejador", kNoSimulador, S::Planejador,
     "tempo (prevê os adversários a cada passo) ou sem-tempo\n(as células atuais dos adversários viram paredes)",
     ParteDoPlanejador<&TVariantePlanejador::Planejador, &PlanejadorDoNome, &NomeDoPlanejador>(&NomesDosPlanejadores)},
    {"--comparar", "", "", kNasPartidas, S::Planejador,
     "com --partidas: joga cada arquivo com tempo × manhattan,\nchebyshev e zero e com sem-tempo × manhattan, nas "
     "mesmas\nsementes, e compara numa tabela",
     TNaChave{&O::Comparar}},

    // Exercises on a match's searches.
    {"--desempate", "NOME", "desempate", kNoSimulador, S::Planejador,
     "entre nós de mesmo F: programa (a ordem do programa) ou\nlivro (menor H, depois o que entrou primeiro)",
     ParteDoPlanejador<&TVariantePlanejador::Desempate, &DesempateDoNome, &NomeDoDesempate>(&NomesDosDesempates)},
    {"--exercicio", "N", "", kNumaPartida, S::Exercicios,
     "escreve em JSON um exercício de N questões sobre a próxima\n"
     "escolha, sorteadas pela semente entre as buscas da partida",
     Inteiro<&O::Exercicio>(1, 1000)},
    {"--corrigir", "EXERCICIO", "", kNaCorrecao, S::Exercicios,
     "corrige de novo, pelo exercício, os arquivos de resultado\ndados: uma tabela da turma e, com --csv, uma planilha",
     TNoTexto{&O::Corrigir, "", ""}},
};

// Two rows with one name would leave the second unreachable.
constexpr bool NomesDistintos() {
    for (size_t i = 0; i < std::size(kOpcoes); ++i)
        for (size_t j = i + 1; j < std::size(kOpcoes); ++j) {
            const TOpcao& a = kOpcoes[i];
            const TOpcao& b = kOpcoes[j];
            if (!a.Longa.empty() && a.Longa == b.Longa) return false;
            if (!a.NoLink.empty() && a.NoLink == b.NoLink) return false;
        }
    return true;
}
static_assert(NomesDistintos(), "two options of the table share a long option or a link key");

template <typename Alvo>
const Alvo* Procura(auto&& achou) {
    for (const TOpcao& opcao : kOpcoes)
        if (const auto* alvo = std::get_if<Alvo>(&opcao.Alvo); alvo && achou(*alvo)) return alvo;
    return nullptr;
}

// Every control the logic reads has its row; one that lacks it is a mistake of the
// table, found by the first window built.
template <typename Alvo>
const Alvo& Existe(const Alvo* alvo) {
    if (!alvo) std::abort();
    return *alvo;
}

}  // namespace

std::span<const TOpcao> TabelaDeOpcoes() { return kOpcoes; }

const TOpcao* OpcaoDaLinhaDeComando(std::string_view longa) {
    for (const TOpcao& opcao : kOpcoes)
        if (!opcao.Longa.empty() && opcao.Longa == longa) return &opcao;
    return nullptr;
}

const TOpcao* OpcaoDoLink(std::string_view chave) {
    for (const TOpcao& opcao : kOpcoes)
        if (!opcao.NoLink.empty() && opcao.NoLink == chave) return &opcao;
    return nullptr;
}

const TNaCaixa& CaixaDaTabela(Caixa caixa) {
    return Existe(Procura<TNaCaixa>([caixa](const TNaCaixa& c) { return c.Qual == caixa; }));
}

const TNoControle& ControleDaTabela(Controle controle) {
    return Existe(Procura<TNoControle>([controle](const TNoControle& c) { return c.Qual == controle; }));
}

const TNoTexto& TimeoutDaTabela() {
    return Existe(Procura<TNoTexto>([](const TNoTexto& t) { return t.Campo == &O::Timeout; }));
}

const TNaCaixa* CaixaDeNome(std::string_view nome) {
    return Procura<TNaCaixa>([nome](const TNaCaixa& c) { return c.Nome == nome; });
}

const TNoControle* ControleDeNome(std::string_view nome) {
    return Procura<TNoControle>([nome](const TNoControle& c) { return c.Nome == nome; });
}

}  // namespace tardomil
