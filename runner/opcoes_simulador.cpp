// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/opcoes_simulador.h"

#include <optional>

#include "exercicios/opcoes_do_exercicio.h"
#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "world/enumeracao.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

// Where the run the options ask for takes its options from.
TOnde Modo(const OpcoesSimulador& opcoes) {
    if (opcoes.Corrigir) return kNaCorrecao;
    return opcoes.Partidas ? kNasPartidas : kNumaPartida;
}

// The first option given that this run cannot take: one that tells a single match
// among --partidas, or one of --partidas without it.
const TOpcao* ForaDoLugar(const OpcoesSimulador& opcoes, const std::vector<const TOpcao*>& dadas) {
    for (const TOpcao* opcao : dadas)
        if (!(opcao->Onde & Modo(opcoes))) return opcao;
    return nullptr;
}

// "--partidas", "--partidas ou --corrigir": the runs an option belongs to.
std::string ComQue(const TOpcao& opcao) {
    std::vector<std::string_view> com;
    if (opcao.Onde & kNasPartidas) com.push_back("--partidas");
    if (opcao.Onde & kNaCorrecao) com.push_back("--corrigir");
    return Enumera(com, "ou");
}

// What the options given refuse together, once the whole line is read.
std::optional<ErroDeUso> ConfereJuntas(const OpcoesSimulador& opcoes, const std::vector<const TOpcao*>& dadas) {
    if (opcoes.Repetir && (dadas.size() > 1 || !opcoes.Arquivos.empty()))
        return ErroDeUso{"--repetir não combina com outras opções nem com um arquivo de cenário: o traço traz os seus"};
    if (opcoes.Repetir) return std::nullopt;
    const TOpcao* fora = ForaDoLugar(opcoes, dadas);
    if (fora && opcoes.Corrigir)
        return ErroDeUso{"--corrigir não combina com " + std::string(fora->Longa) +
                         ": o exercício já traz a cena e as opções da partida"};
    if (fora && opcoes.Partidas)
        return ErroDeUso{"--partidas não combina com " + std::string(fora->Longa) +
                         ", que é de uma partida só (repita a partida k sozinha com --semente S+k)"};
    if (opcoes.Corrigir) {
        if (opcoes.Arquivos.empty())
            return ErroDeUso{"falta o arquivo de resultado: --corrigir EXERCICIO RESULTADO..."};
        return std::nullopt;
    }
    if (opcoes.Arquivos.empty()) return ErroDeUso{"falta o arquivo do cenário (use - para ler da entrada padrão)"};
    if (!opcoes.Partidas && opcoes.Arquivos.size() > 1)
        return ErroDeUso{"mais de um arquivo de cenário: '" + TextoDoArgumento(opcoes.Arquivos[0]) + "' e '" +
                         TextoDoArgumento(opcoes.Arquivos[1]) + "' (vários arquivos só com --partidas)"};
    if (fora) return ErroDeUso{std::string(fora->Longa) + " só vale com " + ComQue(*fora)};
    if (opcoes.Comparar && opcoes.VarianteEscolhida)
        return ErroDeUso{
            "--comparar já joga todas as combinações; não combina com --heuristica, --planejador nem --desempate"};
    if (opcoes.Eventos && opcoes.Traco == "-")
        return ErroDeUso{"--eventos e --traco - escreveriam ambos na saída padrão"};
    if (opcoes.VerificarHeuristica && opcoes.Eventos)
        return ErroDeUso{"--verificar-heuristica e --eventos escreveriam ambos na saída padrão"};
    if (opcoes.VerificarHeuristica && opcoes.Traco)
        return ErroDeUso{"--verificar-heuristica não combina com --traco: jogue a partida uma vez com cada uma"};
    if (opcoes.Csv && opcoes.Csv == opcoes.PorBusca)
        return ErroDeUso{"--csv e --por-busca escreveriam ambos em '" + TextoDoArgumento(*opcoes.Csv) + "'"};
    if (opcoes.Exercicio)
        for (const TOpcao* opcao : dadas)
            if (!DefineOExercicio(*opcao) && opcao->Secao != SecaoDaAjuda::Exercicios)
                return ErroDeUso{"--exercicio não combina com " + std::string(opcao->Longa) +
                                 ", que um exercício não leva"};
    return std::nullopt;
}

// A file name is kept as its bytes; any other value is read as text.
bool EhNomeDeArquivo(const TOpcao& opcao) {
    if (const auto* lista = std::get_if<TNaLista>(&opcao.Alvo)) return lista->Arquivos;
    const auto* texto = std::get_if<TNoTexto>(&opcao.Alvo);
    return texto && texto->Nome.empty();
}

// An expression's error points at its column under the text as it was given.
ErroDeUso ValorInvalido(const TOpcao& opcao, const std::string& valor) {
    const TRecusaDoValor recusa = PorQueRecusa(opcao, valor);
    // Built piece by piece: GCC 12 warns wrongly on a chain of + that starts with a literal.
    std::string mensagem = "valor inválido para ";
    mensagem += opcao.Longa;
    mensagem += ": '";
    mensagem += TextoDoArgumento(valor);
    mensagem += "' (";
    mensagem += recusa.Motivo;
    mensagem += ')';
    if (recusa.Coluna > 0) {
        mensagem += '\n';
        mensagem += TextoComCircunflexo(TextoDoArgumento(valor), recusa.Coluna, "  ");
    }
    return ErroDeUso{std::move(mensagem)};
}

}  // namespace

LinhaDeComando AnalisaArgumentos(const std::vector<std::string>& argumentos) {
    OpcoesSimulador opcoes;
    std::vector<const TOpcao*> dadas;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        if (argumento == "-" || argumento.empty() || argumento.front() != '-') {
            opcoes.Arquivos.push_back(argumento);
            continue;
        }
        const TOpcao* opcao = OpcaoDaLinhaDeComando(argumento);
        if (!opcao) return ErroDeUso{"opção desconhecida: '" + TextoDoArgumento(argumento) + "'"};
        if (const auto* pedido = std::get_if<TPedido>(&opcao->Alvo)) {
            if (*pedido == TPedido::Ajuda) return PedidoDeAjuda{};
            return PedidoDeVersao{};
        }
        if (!TomaValor(*opcao)) {
            LigaChave(*opcao, opcoes);
        } else {
            if (i + 1 == argumentos.size()) return ErroDeUso{"a opção " + argumento + " precisa de um valor"};
            const std::string& valor = argumentos[++i];
            const std::string texto = EhNomeDeArquivo(*opcao) ? valor : TextoDoArgumento(valor);
            if (!DefineValor(*opcao, texto, opcoes)) return ValorInvalido(*opcao, texto);
        }
        dadas.push_back(opcao);
    }
    if (auto erro = ConfereJuntas(opcoes, dadas)) return *erro;
    auto imagens = LeImagensPedidas(opcoes.Imagens, opcoes.Traco);
    if (auto* erro = std::get_if<std::string>(&imagens)) return ErroDeUso{*erro};
    opcoes.ImagensPedidas = std::move(std::get<std::vector<TImagemPedida>>(imagens));
    auto varreduras = LeVarreduras(opcoes.Varrer, dadas, opcoes.Comparar);
    if (auto* erro = std::get_if<std::string>(&varreduras)) return ErroDeUso{*erro};
    opcoes.Varreduras = std::move(std::get<std::vector<TVarredura>>(varreduras));
    return opcoes;
}

std::string TextoDoArgumento(const std::string& bytes) { return EhUtf8(bytes) ? bytes : Latin1ParaUtf8(bytes); }

}  // namespace tardomil
