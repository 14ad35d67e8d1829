// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/opcoes_simulador.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "runner/opcoes_planejador.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

// A check box of the window, as a switch without a value.
struct OpcaoDeCaixa {
    std::string_view nome;
    Caixa caixa;
    bool marcada;
};

constexpr OpcaoDeCaixa kOpcoesDeCaixa[] = {
    {"--sem-goleiro", Caixa::CBGoleiro, false},
    {"--sem-replanejamento", Caixa::CBPoschute, false},
    {"--aleatorio", Caixa::CBAdversario, true},
    {"--protetor", Caixa::CBProtetor, true},
    {"--ataque", Caixa::CBAtaque, true},
    {"--rastro-robo", Caixa::CBRastroRobo, true},
    {"--rastro-adversario", Caixa::CBRastroAdversario, true},
    {"--rastro-bola", Caixa::CBRastroBola, true},
    {"--rastro-goleiro", Caixa::CBRastroGoleiro, true},
    {"--mostrar-rota", Caixa::CBPlan, true},
    {"--passo-a-passo", Caixa::CBPassoAPasso, true},
};

struct OpcaoNumerica {
    std::string_view nome;
    int64_t minimo;
    int64_t maximo;
    void (*aplica)(OpcoesSimulador&, int64_t);
};

constexpr OpcaoNumerica kOpcoesNumericas[] = {
    {"--forca", 1, 3,
     [](OpcoesSimulador& o, int64_t v) { o.Controles[Controle::ScrollBola] = static_cast<int32_t>(v); }},
    {"--area", 1, 20,
     [](OpcoesSimulador& o, int64_t v) { o.Controles[Controle::SpinEdit1] = static_cast<int32_t>(v); }},
    {"--semente", 0, std::numeric_limits<uint32_t>::max(),
     [](OpcoesSimulador& o, int64_t v) { o.Semente = static_cast<uint32_t>(v); }},
    {"--limite-busca", 1, std::numeric_limits<int32_t>::max(),
     [](OpcoesSimulador& o, int64_t v) { o.LimiteBusca = static_cast<int32_t>(v); }},
    {"--parar-apos", 1, std::numeric_limits<int64_t>::max(), [](OpcoesSimulador& o, int64_t v) { o.PararApos = v; }},
    {"--partidas", 1, 1'000'000'000, [](OpcoesSimulador& o, int64_t v) { o.Partidas = v; }},
    {"--tarefas", 1, 256, [](OpcoesSimulador& o, int64_t v) { o.Tarefas = static_cast<int32_t>(v); }},
};

// Options that tell the story of one match, which many matches at once cannot.
constexpr std::string_view kSoDeUmaPartida[] = {"--eventos", "--traco", "--atualizar"};

bool SoDeUmaPartida(std::string_view nome) {
    for (std::string_view opcao : kSoDeUmaPartida)
        if (opcao == nome) return true;
    return false;
}

ErroDeUso RecusaComPartidas(const std::string& nome) {
    return {"--partidas não combina com " + nome + ", que é de uma partida só (repita a partida k sozinha com " +
            "--semente S+k)"};
}

// Several files, --tarefas and --csv belong to --partidas alone.
std::optional<ErroDeUso> ConfereArquivosEPartidas(const OpcoesSimulador& opcoes) {
    if (opcoes.Arquivos.empty()) return ErroDeUso{"falta o arquivo do cenário (use - para ler da entrada padrão)"};
    if (opcoes.Partidas) return std::nullopt;
    if (opcoes.Arquivos.size() > 1)
        return ErroDeUso{"mais de um arquivo de cenário: '" + TextoDoArgumento(opcoes.Arquivos[0]) + "' e '" +
                         TextoDoArgumento(opcoes.Arquivos[1]) + "' (vários arquivos só com --partidas)"};
    if (opcoes.Tarefas) return ErroDeUso{"--tarefas só vale com --partidas"};
    if (opcoes.Csv) return ErroDeUso{"--csv só vale com --partidas"};
    return std::nullopt;
}
// An option whose value is kept as typed: a file name as its bytes, a text in UTF-8.
struct OpcaoDeTexto {
    std::string_view nome;
    std::optional<std::string> OpcoesSimulador::*campo;
    bool nomeDeArquivo;
};

constexpr OpcaoDeTexto kOpcoesDeTexto[] = {
    // Converted by the match at every cycle, as the window does.
    {"--timeout", &OpcoesSimulador::Timeout, false},
    {"--traco", &OpcoesSimulador::Traco, true},
    {"--csv", &OpcoesSimulador::Csv, true},
};

// Plain decimal digits within the range; anything else is refused.
std::optional<int64_t> InteiroNoIntervalo(const std::string& texto, int64_t minimo, int64_t maximo) {
    if (texto.empty() || texto.front() < '0' || texto.front() > '9') return std::nullopt;
    int64_t valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [parou, erro] = std::from_chars(texto.data(), fim, valor);
    if (erro != std::errc() || parou != fim || valor < minimo || valor > maximo) return std::nullopt;
    return valor;
}

template <typename Opcao>
const Opcao* Procura(const auto& tabela, std::string_view nome) {
    for (const Opcao& opcao : tabela)
        if (opcao.nome == nome) return &opcao;
    return nullptr;
}

// The value option at argumentos[i], with its value in the next argument; i moves
// onto that value. A problem comes back as its message.
std::optional<std::string> AplicaOpcaoComValor(const std::vector<std::string>& argumentos, size_t& i,
                                               OpcoesSimulador& opcoes) {
    const std::string& nome = argumentos[i];
    const auto* numerica = Procura<OpcaoNumerica>(kOpcoesNumericas, nome);
    const auto* texto = Procura<OpcaoDeTexto>(kOpcoesDeTexto, nome);
    if (!numerica && !texto) return "opção desconhecida: '" + TextoDoArgumento(nome) + "'";
    if (i + 1 == argumentos.size()) return "a opção " + nome + " precisa de um valor";
    const std::string& valor = argumentos[++i];
    if (texto) {
        opcoes.*(texto->campo) = texto->nomeDeArquivo ? valor : TextoDoArgumento(valor);
        return std::nullopt;
    }
    const auto numero = InteiroNoIntervalo(valor, numerica->minimo, numerica->maximo);
    if (!numero)
        return "valor inválido para " + nome + ": '" + TextoDoArgumento(valor) + "' (esperado um inteiro de " +
               std::to_string(numerica->minimo) + " a " + std::to_string(numerica->maximo) + ")";
    numerica->aplica(opcoes, *numero);
    return std::nullopt;
}

}  // namespace

LinhaDeComando AnalisaArgumentos(const std::vector<std::string>& argumentos) {
    OpcoesSimulador opcoes;
    std::optional<std::string> soDeUmaPartida;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        if (SoDeUmaPartida(argumento)) {
            if (opcoes.Partidas) return RecusaComPartidas(argumento);
            soDeUmaPartida = argumento;
        }
        if (argumento == "-" || argumento.empty() || argumento.front() != '-') {
            opcoes.Arquivos.push_back(argumento);
        } else if (argumento == "--ajuda") {
            return PedidoDeAjuda{};
        } else if (argumento == "--versao") {
            return PedidoDeVersao{};
        } else if (argumento == "--atualizar") {
            opcoes.Atualizar = true;
        } else if (argumento == "--eventos") {
            opcoes.Eventos = true;
        } else if (const auto* opcao = Procura<OpcaoDeCaixa>(kOpcoesDeCaixa, argumento)) {
            opcoes.Caixas[opcao->caixa] = opcao->marcada;
        } else if (const LeituraDeOpcao lida = LeOpcaoDoPlanejador(argumentos, i, opcoes); lida.Reconhecida) {
            if (lida.Erro) return ErroDeUso{*lida.Erro};
        } else if (auto erro = AplicaOpcaoComValor(argumentos, i, opcoes)) {
            return ErroDeUso{*erro};
        }
    }
    if (opcoes.Partidas && soDeUmaPartida) return RecusaComPartidas(*soDeUmaPartida);
    if (auto erro = ConfereArquivosEPartidas(opcoes)) return *erro;
    if (auto erro = ConfereOpcoesDoPlanejador(opcoes)) return *erro;
    if (opcoes.Eventos && opcoes.Traco == "-")
        return ErroDeUso{"--eventos e --traco - escreveriam ambos na saída padrão"};
    return opcoes;
}

std::vector<OpcaoEscrita> OpcoesEscritas(const OpcoesSimulador& opcoes) {
    std::vector<OpcaoEscrita> escritas;
    for (const OpcaoDeCaixa& opcao : kOpcoesDeCaixa) {
        const auto caixa = opcoes.Caixas.find(opcao.caixa);
        if (caixa != opcoes.Caixas.end() && caixa->second == opcao.marcada)
            escritas.push_back({std::string(opcao.nome), std::nullopt});
    }
    const auto comValor = [&escritas](std::string_view nome, std::string valor) {
        escritas.push_back({std::string(nome), std::move(valor)});
    };
    if (const auto forca = opcoes.Controles.find(Controle::ScrollBola); forca != opcoes.Controles.end())
        comValor("--forca", std::to_string(forca->second));
    if (const auto area = opcoes.Controles.find(Controle::SpinEdit1); area != opcoes.Controles.end())
        comValor("--area", std::to_string(area->second));
    if (opcoes.Timeout) comValor("--timeout", *opcoes.Timeout);
    if (opcoes.Semente) comValor("--semente", std::to_string(*opcoes.Semente));
    if (opcoes.LimiteBusca != LimiteBuscaPadrao) comValor("--limite-busca", std::to_string(opcoes.LimiteBusca));
    return escritas;
}

std::string TextoDeAjuda() {
    return "Uso: tardomil-sim [OPÇÕES] ARQUIVO\n"
           "     tardomil-sim --partidas N [OPÇÕES] ARQUIVO...\n"
           "Joga uma partida do Tardomil sem janela, a partir de um arquivo de cenário\n"
           "(- lê da entrada padrão), e relata o que a janela mostraria. Com --partidas,\n"
           "joga N partidas de cada arquivo e resume os resultados.\n"
           "\n"
           "Opções da partida (o padrão é o da janela):\n"
           "  --timeout TEXTO         texto do campo \"Timeout (iterações)\" (padrão 30)\n"
           "  --forca N               velocidade da bola, 1 a 3 (padrão 2)\n"
           "  --area N                área do goleiro em colunas, 1 a 20 (padrão 4)\n"
           "  --sem-goleiro           desmarca \"Ativar Goleiro\"\n"
           "  --sem-replanejamento    desmarca \"Replanejamento Pós-Chute\"\n"
           "  --aleatorio             adversários em \"Movimento Aleatório\"\n"
           "  --protetor              adversários protegem a bola\n"
           "  --ataque                adversários atacam o robô\n"
           "  --rastro-robo, --rastro-adversario, --rastro-bola, --rastro-goleiro\n"
           "                          deixam rastros no campo\n"
           "  --mostrar-rota          mostra a rota planejada a cada passo\n"
           "  --passo-a-passo         execução passo a passo (as mensagens são aceitas na hora)\n"
           "\n"
           "Opções da execução:\n"
           "  --semente N             o relógio começa em N ms (0 a 4294967295) e avança 1 ms\n"
           "                          a cada leitura; sem ela, começa na hora do dia\n"
           "  --limite-busca N        escolhas após as quais uma busca desiste (padrão 2000)\n"
           "  --atualizar             atualiza o campo em vez de jogar uma partida\n"
           "  --parar-apos N          clica em \"Fim de Jogo\" no N-ésimo processamento de eventos\n"
           "  --eventos               imprime o registro de eventos em vez do relato\n"
           "  --traco ARQUIVO         grava cada busca da partida em JSON (- para a saída\n"
           "                          padrão, que então leva só o traço)\n"
           "  --ajuda                 mostra este texto\n"
           "  --versao                mostra a versão do programa\n"
           "\n"
           "Muitas partidas (não combina com --eventos, --traco nem --atualizar):\n"
           "  --partidas N            joga N partidas de cada arquivo; a partida k (de 0) usa\n"
           "                          a semente S+k, com S a de --semente ou a hora do dia\n"
           "  --tarefas J             partidas jogadas ao mesmo tempo (padrão: uma por núcleo)\n"
           "  --csv ARQUIVO           uma linha por partida em CSV (- para a saída padrão)\n"
           "\n" +
           AjudaDoPlanejador() +
           "\n"
           "Saída: 0 quando o cenário rodou (qualquer que seja o resultado), 2 para erros de uso\n"
           "e quando um arquivo não pôde ser lido (ou, com --partidas, estava vazio), 1 quando\n"
           "a saída padrão ou o traço não pôde ser gravado.\n";
}

std::string TextoDaVersao() { return "tardomil-sim " TARDOMIL_VERSAO "\n"; }

std::string TextoDoArgumento(const std::string& bytes) { return EhUtf8(bytes) ? bytes : Latin1ParaUtf8(bytes); }

}  // namespace tardomil
