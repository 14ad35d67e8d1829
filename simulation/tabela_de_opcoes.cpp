// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/tabela_de_opcoes.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "world/enumeracao.h"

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
    const auto recusa = [](std::string_view texto) {
        TVariantePlanejador rascunho;
        const std::optional<TErroExpressao> erro = DefineHeuristica(rascunho, texto);
        const int32_t coluna = erro ? erro->Coluna : 0;
        return TRecusaDoValor{Formata(Tr("nem %1, nem uma expressão: %2"), Enumera(NomesDasHeuristicas(), Tr("ou")),
                                      erro ? erro->Texto() : std::string()),
                              coluna};
    };
    return {&NomesDasHeuristicas, define, valor, recusa};
}

using O = TOpcoesEscolhidas;
using S = SecaoDaAjuda;

// The behaviour boxes in the order the match gives them way: random wins over
// protector, protector over attack; with none the opponents keep their velocity.
constexpr std::pair<Caixa, std::string_view> kComportamentos[] = {
    {Caixa::CBAdversario, "aleatorio"}, {Caixa::CBProtetor, "protetor"}, {Caixa::CBAtaque, "ataque"}};
constexpr std::string_view kUniforme = "uniforme";

std::vector<std::string_view> NomesDosComportamentos() {
    std::vector<std::string_view> nomes = {kUniforme};
    for (const auto& [caixa, nome] : kComportamentos) nomes.push_back(nome);
    return nomes;
}

bool DefineComportamento(O& o, std::string_view nome) {
    const auto nomes = NomesDosComportamentos();
    if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) return false;
    for (const auto& [caixa, seu] : kComportamentos) o.Caixas[caixa] = seu == nome;
    return true;
}

// The behaviour that plays.
std::string_view Comportamento(const O& o) {
    for (const auto& [caixa, nome] : kComportamentos) {
        const auto marcada = o.Caixas.find(caixa);
        if (marcada != o.Caixas.end() && marcada->second) return nome;
    }
    return kUniforme;
}

std::vector<std::string_view> CodigosDosIdiomas() {
    return {CodigoDoIdioma(TIdioma::Portugues), CodigoDoIdioma(TIdioma::Ingles)};
}

// Only the codes --ajuda names: a locale's name ("en_US.UTF-8") is for LANG.
bool EscolheIdioma(O& o, std::string_view codigo) {
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles})
        if (codigo == CodigoDoIdioma(idioma)) {
            o.Idioma = idioma;
            return true;
        }
    return false;
}

std::string_view Idioma(const O& o) { return o.Idioma ? CodigoDoIdioma(*o.Idioma) : std::string_view(); }

// The options, one row each, in the order --ajuda lists them within each group.
//
// To add an option, add its row, in the order of TOpcao's fields:
//   1. its long option on tardomil-sim's command line ("--x"; "" for none), and what
//      --ajuda calls its value ("N", "TEXTO", "ARQUIVO", "NOME"; "" for a switch);
//   2. its key in a link to the page ("x"; "" for none);
//   3. where it may be given: kNoLink, kNumaPartida, kNasPartidas, kNaVarredura,
//      kNaCorrecao, or a sum of them (kNoSimulador, kEmTodos), plus kNoRegistro when it
//      decides what a match plays, so that the trace and the CSV write it (kDaPartida,
//      kVarrivel). An option with a link key has kNoLink;
//   4. its group in --ajuda and its text there ({faixa}, {padrao}, "\n" as TOpcao says);
//   5. what it sets: TNaCaixa or TNoControle for a control of the main window, named as
//      the logic reads it, with its default (and range); otherwise a field of
//      TOpcoesEscolhidas, added there for it, as TNoTexto, Inteiro<&O::Campo>(min, max),
//      a name of a list (TNoNome, ParteDoPlanejador), TNaLista or TNaChave.
// The command line, --ajuda and so the manual page, links, the main window's and the
// page's controls and the in-memory window's defaults follow from the row; what is left
// is its use, the code that reads the value.
constexpr TOpcao kOpcoes[] = {
    // The main window's controls.
    {"--timeout", "TEXTO", "timeout", kVarrivel, S::Partida, "texto do campo \"Timeout (iterações)\" (padrão {padrao})",
     TNoTexto{&O::Timeout, "TimeOutEdit", "30"}},
    {"--forca", "N", "forca", kVarrivel, S::Partida, "velocidade da bola, {faixa} (padrão {padrao})",
     TNoControle{Controle::ScrollBola, "ScrollBola", 1, 3, 2}},
    {"--area", "N", "area", kVarrivel, S::Partida, "área do goleiro em colunas, {faixa} (padrão {padrao})",
     TNoControle{Controle::SpinEdit1, "SpinEdit1", 1, 20, 4}},
    // tardomil-sim does not pause, so the speed is the page's and the window's alone.
    {"", "", "velocidade", kNoLink, S::Partida, "",
     TNoControle{Controle::ScrollBarVelocidade, "ScrollBarVelocidade", 40, 400, 200}},
    {"--sem-goleiro", "", "sem-goleiro", kDaPartida, S::Partida, "desmarca \"Ativar Goleiro\"",
     TNaCaixa{Caixa::CBGoleiro, "CBGoleiro", true}},
    {"--sem-replanejamento", "", "sem-replanejamento", kDaPartida, S::Partida, "desmarca \"Replanejamento Pós-Chute\"",
     TNaCaixa{Caixa::CBPoschute, "CBPoschute", true}},
    {"--aleatorio", "", "aleatorio", kDaPartida, S::Partida, "adversários em \"Movimento Aleatório\"",
     TNaCaixa{Caixa::CBAdversario, "CBAdversario", false}},
    {"--protetor", "", "protetor", kDaPartida, S::Partida, "adversários protegem a bola",
     TNaCaixa{Caixa::CBProtetor, "CBProtetor", false}},
    {"--ataque", "", "ataque", kDaPartida, S::Partida, "adversários atacam o robô",
     TNaCaixa{Caixa::CBAtaque, "CBAtaque", false}},
    // The three behaviour boxes set at once, so that one option names each behaviour
    // and --varrer can sweep them; the boxes themselves are what a record writes.
    {"--comportamento", "NOME", "", kNoSimulador | kNaVarredura, S::Partida,
     "uniforme, aleatorio, protetor ou ataque: marca só essa\ncaixa de comportamento (uniforme: nenhuma)",
     TNoNome{&NomesDosComportamentos, &DefineComportamento, &Comportamento}},
    {"--rastro-robo", "", "rastro-robo", kDaPartida, S::Partida, "deixam rastros no campo",
     TNaCaixa{Caixa::CBRastroRobo, "CBRastroRobo", false}},
    {"--rastro-adversario", "", "rastro-adversario", kDaPartida, S::Partida, "deixam rastros no campo",
     TNaCaixa{Caixa::CBRastroAdversario, "CBRastroAdversario", false}},
    {"--rastro-bola", "", "rastro-bola", kDaPartida, S::Partida, "deixam rastros no campo",
     TNaCaixa{Caixa::CBRastroBola, "CBRastroBola", false}},
    {"--rastro-goleiro", "", "rastro-goleiro", kDaPartida, S::Partida, "deixam rastros no campo",
     TNaCaixa{Caixa::CBRastroGoleiro, "CBRastroGoleiro", false}},
    {"--mostrar-rota", "", "mostrar-rota", kDaPartida, S::Partida, "mostra a rota planejada a cada passo",
     TNaCaixa{Caixa::CBPlan, "CBPlan", false}},
    {"--passo-a-passo", "", "passo-a-passo", kDaPartida, S::Partida,
     "execução passo a passo (as mensagens são aceitas na hora)",
     TNaCaixa{Caixa::CBPassoAPasso, "CBPassoAPasso", false}},

    // How tardomil-sim runs.
    {"--semente", "N", "semente", kEmTodos, S::Execucao,
     "o relógio começa em N ms ({faixa}) e avança 1 ms\na cada leitura; sem ela, começa na hora do dia",
     Inteiro<&O::Semente>(0, std::numeric_limits<uint32_t>::max())},
    {"--limite-busca", "N", "limite-busca", kVarrivel, S::Execucao,
     "escolhas após as quais uma busca desiste (padrão {padrao})",
     Inteiro<&O::LimiteBusca>(1, std::numeric_limits<int32_t>::max())},
    {"--atualizar", "", "", kNumaPartida | kNoRegistro, S::Execucao, "atualiza o campo em vez de jogar uma partida",
     TNaChave{&O::Atualizar}},
    {"--parar-apos", "N", "", kNoSimulador | kNoRegistro, S::Execucao,
     "clica em \"Fim de Jogo\" no N-ésimo processamento de eventos",
     Inteiro<&O::PararApos>(1, std::numeric_limits<int64_t>::max())},
    {"--eventos", "", "", kNumaPartida, S::Execucao, "imprime o registro de eventos em vez do relato",
     TNaChave{&O::Eventos}},
    {"--traco", "ARQUIVO", "", kNumaPartida, S::Execucao,
     "grava cada busca da partida em JSON, com o que basta\npara repeti-la (- para a saída padrão, que então leva\nsó "
     "o traço)",
     TNoTexto{&O::Traco, "", ""}},
    {"--imagem", "CICLO:ARQUIVO.svg", "", kNumaPartida, S::Execucao,
     "grava em SVG o campo no fim do ciclo CICLO (0: a cena\ncarregada, antes do primeiro passo); pode ser repetida",
     TNaLista{&O::Imagens, true}},
    {"--repetir", "TRACO", "", kNumaPartida, S::Execucao,
     "joga de novo a partida de um traço gravado por --traco,\nsó a partir dele, e diz se dá os mesmos eventos (sem\n"
     "arquivo de cenário nem outras opções)",
     TNoTexto{&O::Repetir, "", ""}},
    {"--idioma", "NOME", "", kNoSimulador | kNaCorrecao | kEmQualquerUma, S::Execucao,
     "pt ou en: a língua dos textos; sem ela, a de LANGUAGE ou\nLANG (o registro de eventos, o traço e o CSV não mudam)",
     TNoNome{&CodigosDosIdiomas, &EscolheIdioma, &Idioma}},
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
    {"--por-busca", "ARQUIVO", "", kNasPartidas, S::Partidas,
     "uma linha JSON por busca de cada partida (- para a\nsaída padrão)", TNoTexto{&O::PorBusca, "", ""}},
    {"--varrer", "NOME=V1,V2,...", "", kNasPartidas, S::Partidas,
     "joga as partidas com cada valor da opção NOME, nas\nmesmas sementes; repetida, com cada combinação. NOME é\n"
     "{varriveis}",
     TNaLista{&O::Varrer}},

    // The planner.
    {"--heuristica", "NOME", "heuristica", kVarrivel, S::Planejador,
     "manhattan (distância em colunas e linhas até a posição de\nchute mais próxima), chebyshev (passos de rei "
     "até o\nobjetivo da busca), zero (busca de custo uniforme) ou uma\nexpressão em dx, dy, adx, ady, t, x e y, "
     "como 'max(adx, ady)'",
     Heuristica()},
    {"--planejador", "NOME", "planejador", kVarrivel, S::Planejador,
     "tempo (prevê os adversários a cada passo) ou sem-tempo\n(as células atuais dos adversários viram paredes)",
     ParteDoPlanejador<&TVariantePlanejador::Planejador, &PlanejadorDoNome, &NomeDoPlanejador>(&NomesDosPlanejadores)},
    {"--desempate", "NOME", "desempate", kVarrivel, S::Planejador,
     "entre nós de mesmo F: programa (a ordem do programa) ou\nlivro (menor H, depois o que entrou primeiro)",
     ParteDoPlanejador<&TVariantePlanejador::Desempate, &DesempateDoNome, &NomeDoDesempate>(&NomesDosDesempates)},
    {"--verificar-heuristica", "", "", kNumaPartida, S::Planejador,
     "em vez do relato, verifica a heurística em cada busca da\npartida: diz onde ela passa dos passos que faltam e "
     "onde\ncai mais que o passo; sai com 1 quando acha algum",
     TNaChave{&O::VerificarHeuristica}},
    {"--comparar", "", "", kNasPartidas, S::Planejador,
     "com --partidas: joga cada arquivo com tempo × manhattan,\nchebyshev e zero e com sem-tempo × manhattan, nas "
     "mesmas\nsementes, e compara numa tabela",
     TNaChave{&O::Comparar}},

    // Exercises on a match's searches.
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

// A link key names an option a link carries, which the page then plays.
constexpr bool LinksComOLugar() {
    for (const TOpcao& opcao : kOpcoes)
        if (!opcao.NoLink.empty() && !(opcao.Onde & kNoLink)) return false;
    return true;
}
static_assert(LinksComOLugar(), "an option of the table has a link key but no kNoLink");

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

std::vector<std::string_view> NomesVarriveis() {
    std::vector<std::string_view> nomes;
    for (const TOpcao& opcao : kOpcoes)
        if (opcao.Onde & kNaVarredura) nomes.push_back(opcao.Longa.substr(2));
    return nomes;
}

const TOpcao* OpcaoVarrivel(std::string_view nome) {
    for (const TOpcao& opcao : kOpcoes)
        if ((opcao.Onde & kNaVarredura) && opcao.Longa.substr(2) == nome) return &opcao;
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
