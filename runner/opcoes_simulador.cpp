#include "runner/opcoes_simulador.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace tardomil {

namespace {

struct OpcaoSemValor {
    std::string_view nome;
    bool OpcoesSimulador::*campo;
    bool valor;
};

constexpr OpcaoSemValor kOpcoesSemValor[] = {
    {"--sem-goleiro", &OpcoesSimulador::Goleiro, false},
    {"--sem-replanejamento", &OpcoesSimulador::Replanejamento, false},
    {"--aleatorio", &OpcoesSimulador::Aleatorio, true},
    {"--protetor", &OpcoesSimulador::Protetor, true},
    {"--ataque", &OpcoesSimulador::Ataque, true},
    {"--rastro-robo", &OpcoesSimulador::RastroRobo, true},
    {"--rastro-adversario", &OpcoesSimulador::RastroAdversario, true},
    {"--rastro-bola", &OpcoesSimulador::RastroBola, true},
    {"--rastro-goleiro", &OpcoesSimulador::RastroGoleiro, true},
    {"--mostrar-rota", &OpcoesSimulador::MostrarRota, true},
    {"--passo-a-passo", &OpcoesSimulador::PassoAPasso, true},
    {"--atualizar", &OpcoesSimulador::Atualizar, true},
    {"--eventos", &OpcoesSimulador::Eventos, true},
};

struct OpcaoNumerica {
    std::string_view nome;
    int64_t minimo;
    int64_t maximo;
    void (*aplica)(OpcoesSimulador&, int64_t);
};

constexpr OpcaoNumerica kOpcoesNumericas[] = {
    {"--forca", 1, 3, [](OpcoesSimulador& o, int64_t v) { o.Forca = static_cast<int32_t>(v); }},
    {"--area", 1, 20, [](OpcoesSimulador& o, int64_t v) { o.Area = static_cast<int32_t>(v); }},
    {"--semente", 0, std::numeric_limits<uint32_t>::max(),
     [](OpcoesSimulador& o, int64_t v) { o.Semente = static_cast<uint32_t>(v); }},
    {"--limite-busca", 1, std::numeric_limits<int32_t>::max(),
     [](OpcoesSimulador& o, int64_t v) { o.LimiteBusca = static_cast<int32_t>(v); }},
    {"--parar-apos", 1, std::numeric_limits<int64_t>::max(),
     [](OpcoesSimulador& o, int64_t v) { o.PararApos = v; }},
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

}  // namespace

LinhaDeComando AnalisaArgumentos(const std::vector<std::string>& argumentos) {
    OpcoesSimulador opcoes;
    bool temArquivo = false;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        if (argumento == "-" || argumento.empty() || argumento.front() != '-') {
            if (temArquivo)
                return ErroDeUso{"mais de um arquivo de cenário: '" + opcoes.Arquivo + "' e '" + argumento + "'"};
            opcoes.Arquivo = argumento;
            temArquivo = true;
            continue;
        }
        if (argumento == "--ajuda") return PedidoDeAjuda{};
        if (const auto* opcao = Procura<OpcaoSemValor>(kOpcoesSemValor, argumento)) {
            opcoes.*(opcao->campo) = opcao->valor;
            continue;
        }
        const auto* numerica = Procura<OpcaoNumerica>(kOpcoesNumericas, argumento);
        if (!numerica && argumento != "--timeout") return ErroDeUso{"opção desconhecida: '" + argumento + "'"};
        if (i + 1 == argumentos.size()) return ErroDeUso{"a opção " + argumento + " precisa de um valor"};
        const std::string& valor = argumentos[++i];
        if (!numerica) {
            // Passed as typed: the match converts it at every cycle, as the window does.
            opcoes.Timeout = valor;
            continue;
        }
        const auto numero = InteiroNoIntervalo(valor, numerica->minimo, numerica->maximo);
        if (!numero)
            return ErroDeUso{"valor inválido para " + argumento + ": '" + valor + "' (esperado um inteiro de " +
                             std::to_string(numerica->minimo) + " a " + std::to_string(numerica->maximo) + ")"};
        numerica->aplica(opcoes, *numero);
    }
    if (!temArquivo) return ErroDeUso{"falta o arquivo do cenário (use - para ler da entrada padrão)"};
    return opcoes;
}

std::string TextoDeAjuda() {
    return "Uso: tardomil-sim [OPÇÕES] ARQUIVO\n"
           "Joga uma partida do Tardomil sem janela, a partir de um arquivo de cenário\n"
           "(- lê da entrada padrão), e relata o que a janela mostraria.\n"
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
           "  --ajuda                 mostra este texto\n"
           "\n"
           "Saída: 0 quando o cenário rodou (qualquer que seja o resultado), 2 para erros de uso.\n";
}

}  // namespace tardomil
