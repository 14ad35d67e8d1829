// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script sees of the session: plain values, arrays and objects.
#include <array>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <span>
#include <string_view>
#include <utility>

#include "inspecao/textos.h"
#include "simulation/exemplos.h"
#include "simulation/tabela_de_opcoes.h"
#include "simulation/valor_de_opcao.h"
#include "web/sessao_web.h"

namespace tardomil {

namespace {

using emscripten::val;

const char* NomeDaEspera(TEspera::TTipo tipo) {
    switch (tipo) {
        case TEspera::TTipo::Pausa: return "pausa";
        case TEspera::TTipo::Eventos: return "eventos";
        case TEspera::TTipo::Mensagem: return "mensagem";
        case TEspera::TTipo::Erro: return "erro";
    }
    return "";
}

const char* NomeDaEntidade(TipoEntidade tipo) {
    switch (tipo) {
        case TipoEntidade::Robo: return "robo";
        case TipoEntidade::Bola: return "bola";
        case TipoEntidade::Goleiro: return "goleiro";
        case TipoEntidade::Gol: return "gol";
        case TipoEntidade::Adversario: return "adversario";
    }
    return "";
}

TipoEntidade EntidadeDoNome(const std::string& nome) {
    for (TipoEntidade tipo :
         {TipoEntidade::Robo, TipoEntidade::Bola, TipoEntidade::Goleiro, TipoEntidade::Gol, TipoEntidade::Adversario})
        if (nome == NomeDaEntidade(tipo)) return tipo;
    return TipoEntidade::Robo;
}

// Bytes travel as Uint8Array, since a JavaScript string would read them as UTF-8.
val Bytes(const std::string& bytes) {
    val copia = val::global("Uint8Array").new_(bytes.size());
    copia.call<void>("set",
                     val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()))));
    return copia;
}

std::string DeBytes(const val& bytes) {
    const auto vetor = emscripten::vecFromJSArray<uint8_t>(bytes);
    return std::string(vetor.begin(), vetor.end());
}

EntidadeNaCena Entidade(const val& objeto) {
    return {EntidadeDoNome(objeto["tipo"].as<std::string>()), objeto["linha"].as<size_t>()};
}

// The field as 375 colours (0x00BBGGRR), column by column, in one Uint32Array: the
// page asks for it at every frame of a match.
val Campo(const TSessaoWeb& sessao) {
    std::array<uint32_t, TJanela::Colunas * TJanela::Linhas> cores;
    size_t i = 0;
    for (int32_t X = 0; X < TJanela::Colunas; ++X)
        for (int32_t Y = 0; Y < TJanela::Linhas; ++Y) cores[i++] = static_cast<uint32_t>(sessao.Cor(X, Y));
    return val::global("Uint32Array").new_(val(emscripten::typed_memory_view(cores.size(), cores.data())));
}

val Continua(TSessaoWeb& sessao) {
    const auto espera = sessao.Continua();
    if (!espera) return val::null();
    val objeto = val::object();
    objeto.set("tipo", std::string(NomeDaEspera(espera->Tipo)));
    objeto.set("milissegundos", espera->Milissegundos);
    objeto.set("texto", espera->Texto);
    return objeto;
}

val EntidadeEm(const TSessaoWeb& sessao, int32_t X, int32_t Y) {
    const auto entidade = sessao.EntidadeEm(X, Y);
    if (!entidade) return val::null();
    val objeto = val::object();
    objeto.set("tipo", std::string(NomeDaEntidade(entidade->Tipo)));
    objeto.set("linha", entidade->Linha);
    return objeto;
}

// {bytes} to download, or {erro} with the reason.
val ArquivoParaSalvar(const TSessaoWeb& sessao, const std::string& texto) {
    val resultado = val::object();
    if (const auto bytes = sessao.ArquivoParaSalvar(texto))
        resultado.set("bytes", Bytes(*bytes));
    else
        resultado.set("erro", std::string(TSessaoWeb::TextoNaoCabeEmArquivo));
    return resultado;
}

val Semente(const TSessaoWeb& sessao) { return sessao.Semente() ? val(*sessao.Semente()) : val::null(); }

void DefineSemente(TSessaoWeb& sessao, const val& semente) {
    sessao.DefineSemente(semente.isNull() ? std::nullopt : std::optional<uint32_t>(semente.as<uint32_t>()));
}

// {erro} when the link was not read, else {cena}: its scene's text, or null.
val AbreLink(TSessaoWeb& sessao, const std::string& consulta) {
    const TLinkLido lido = sessao.AbreLink(consulta);
    val resultado = val::object();
    if (!lido.Erro.empty())
        resultado.set("erro", lido.Erro);
    else
        resultado.set("cena", lido.Cena ? val(*lido.Cena) : val::null());
    return resultado;
}

// {endereco}, or {erro} with the reason there is none.
val Link(const TSessaoWeb& sessao, const std::string& endereco, const std::string& cena) {
    const TLinkEscrito link = sessao.Link(endereco, cena);
    val resultado = val::object();
    if (!link.Erro.empty())
        resultado.set("erro", link.Erro);
    else
        resultado.set("endereco", link.Endereco);
    return resultado;
}

// The window's integer controls with their ranges and defaults, as the options
// table gives them.
val Controles() {
    val lista = val::array();
    for (const TOpcao& opcao : TabelaDeOpcoes()) {
        const auto* controle = std::get_if<TNoControle>(&opcao.Alvo);
        if (!controle) continue;
        val objeto = val::object();
        objeto.set("nome", std::string(controle->Nome));
        objeto.set("minimo", controle->Minimo);
        objeto.set("maximo", controle->Maximo);
        objeto.set("padrao", controle->Padrao);
        lista.call<void>("push", objeto);
    }
    return lista;
}

// Each note as {aviso, texto}.
val Notas(const TSessaoWeb& sessao) {
    val lista = val::array();
    for (const TNota& nota : sessao.Notas()) {
        val objeto = val::object();
        objeto.set("aviso", nota.Aviso);
        objeto.set("texto", nota.Texto);
        lista.call<void>("push", objeto);
    }
    return lista;
}

val Itens(std::span<const TItemDoPlanejamento> itens) {
    val lista = val::array();
    for (const TItemDoPlanejamento& item : itens) {
        val objeto = val::object();
        objeto.set("valor", std::string(item.Valor));
        objeto.set("rotulo", std::string(item.Rotulo));
        lista.call<void>("push", objeto);
    }
    return lista;
}

// "Planejamento" as the page's group draws it: its words and lists, what is chosen,
// and the expression's error with the caret under its column ("" without one).
val Planejamento(const TSessaoWeb& sessao) {
    const TEscolhaDoPlanejador& p = sessao.Planejamento();
    val objeto = val::object();
    objeto.set("titulo", std::string(TEscolhaDoPlanejador::Titulo));
    objeto.set("rotuloDaHeuristica", std::string(TEscolhaDoPlanejador::RotuloDaHeuristica));
    objeto.set("rotuloDaExpressao", std::string(TEscolhaDoPlanejador::RotuloDaExpressao));
    objeto.set("rotuloDoPlanejador", std::string(TEscolhaDoPlanejador::RotuloDoPlanejador));
    objeto.set("rotuloDoDesempate", std::string(TEscolhaDoPlanejador::RotuloDoDesempate));
    objeto.set("ajuda", std::string(TEscolhaDoPlanejador::AjudaDaExpressao()));
    objeto.set("heuristicas", Itens(TEscolhaDoPlanejador::Heuristicas()));
    objeto.set("planejadores", Itens(TEscolhaDoPlanejador::Planejadores()));
    objeto.set("desempates", Itens(TEscolhaDoPlanejador::Desempates()));
    objeto.set("heuristica", std::string(p.Heuristica()));
    objeto.set("planejador", std::string(p.Planejador()));
    objeto.set("desempate", std::string(p.Desempate()));
    objeto.set("expressao", p.TextoDaExpressao());
    objeto.set("erro", p.TextoDoErro());
    objeto.set("circunflexo", p.Erro() ? TextoComCircunflexo(p.TextoDaExpressao(), p.Erro()->Coluna, "") : "");
    objeto.set("resumo", p.Resumo());
    return objeto;
}

// The examples for the page's menu, as {arquivo, titulo}.
val ExemplosDoMenu() {
    val lista = val::array();
    for (const TExemplo& exemplo : Exemplos()) {
        val objeto = val::object();
        objeto.set("arquivo", std::string(exemplo.Arquivo));
        objeto.set("titulo", std::string(exemplo.Titulo));
        lista.call<void>("push", objeto);
    }
    return lista;
}

// The inspector's model, in plain objects for the page to draw.
val Celula(const TEstado& celula) {
    val objeto = val::object();
    objeto.set("x", celula.X);
    objeto.set("y", celula.Y);
    return objeto;
}

val LinhaDeCiclo(const TModeloInspetor& modelo, int32_t busca) {
    const TLinhaDeCiclo linha = modelo.Linha(busca);
    val objeto = val::object();
    objeto.set("ciclo", linha.Ciclo);
    objeto.set("robo", linha.Robo);
    objeto.set("escolhas", linha.Escolhas);
    objeto.set("abertos", linha.Abertos);
    objeto.set("desfecho", linha.Desfecho);
    objeto.set("explicacao", linha.Explicacao);
    objeto.set("rota", linha.Fim == FimDaBusca::Rota);
    return objeto;
}

val FrenteDosAbertos(const TModeloInspetor& modelo) {
    val lista = val::array();
    for (const TNohRegistrado& noh : modelo.FrenteDosAbertos()) {
        val objeto = Celula(noh.Celula);
        objeto.set("g", static_cast<double>(noh.G));
        objeto.set("h", noh.H);
        objeto.set("f", noh.F);
        lista.call<void>("push", objeto);
    }
    return lista;
}

val Candidatos(const TModeloInspetor& modelo) {
    val lista = val::array();
    for (const TCandidatoVisto& candidato : modelo.Candidatos()) {
        val objeto = Celula(candidato.Celula);
        objeto.set("mantido", candidato.Mantido);
        objeto.set("texto", candidato.Texto);
        lista.call<void>("push", objeto);
    }
    return lista;
}

// Every cell of the inspector's field, margin included, row by row.
val Vistas(const TModeloInspetor& modelo) {
    val lista = val::array();
    const int32_t m = modelo.Margem();
    for (int32_t y = -m; y < TJanela::Linhas + m; ++y)
        for (int32_t x = -m; x < TJanela::Colunas + m; ++x) {
            const TVistaCelula& v = modelo.Vista(x, y);
            val objeto = val::object();
            objeto.set("gol", v.Gol);
            objeto.set("robo", v.Robo);
            objeto.set("bola", v.Bola);
            objeto.set("goleiro", v.Goleiro);
            objeto.set("adversario", v.Adversario);
            objeto.set("adversarioDepois", v.AdversarioDepois);
            objeto.set("alvo", v.Alvo);
            objeto.set("objetivo", v.Objetivo);
            objeto.set("rota", v.Rota || v.RotaNoTempo);
            objeto.set("caminho", v.Caminho);
            objeto.set("noh", v.Noh == EstadoDoNoh::Fechado ? "fechado" : v.Noh == EstadoDoNoh::Aberto ? "aberto" : "");
            objeto.set("f", v.F);
            objeto.set("escolhaAtual", v.EscolhaAtual);
            objeto.set("calor", v.Calor);
            objeto.set("candidato", v.Candidato ? (EhMantido(v.Destino) ? "mantido" : "recusado") : "");
            objeto.set("naoAdmissivel", v.NaoAdmissivel);
            objeto.set("naoConsistente", v.NaoConsistente);
            lista.call<void>("push", objeto);
        }
    return lista;
}

val Celulas(const std::vector<TEstado>& celulas) {
    val lista = val::array();
    for (const TEstado& c : celulas) lista.call<void>("push", Celula(c));
    return lista;
}

// What the small fields of "Comparar" stand on: the chosen search's scene.
val CenaComparada(const TCenaRegistrada& cena) {
    val objeto = val::object();
    objeto.set("robo", Celula(cena.Robo));
    objeto.set("bola", Celula({cena.Bola.X, cena.Bola.Y}));
    objeto.set("goleiro", cena.Goleiro ? Celula({cena.Goleiro->X, cena.Goleiro->Y}) : val::null());
    std::vector<TEstado> adversarios;
    for (const TAdversario& a : cena.Adversarios) adversarios.push_back({a.X, a.Y});
    objeto.set("adversarios", Celulas(adversarios));
    objeto.set("alvos", Celulas(cena.Alvos));
    objeto.set("golX", cena.GolX);
    objeto.set("golY1", cena.GolY1);
    objeto.set("golY2", cena.GolY2);
    return objeto;
}

val BuscaComparada(const TBuscaComparada& busca) {
    val objeto = val::object();
    objeto.set("nome", busca.Nome);
    objeto.set("descricao", busca.Descricao);
    objeto.set("escolhas", busca.Escolhas());
    objeto.set("passos", busca.Passos ? val(*busca.Passos) : val::null());
    objeto.set("rota", Celulas(busca.Busca.Rota));
    val calor = val::array();
    const int32_t m = busca.Vistas.Grade.Margem;
    for (int32_t x = -m; x < TJanela::Colunas + m; ++x)
        for (int32_t y = -m; y < TJanela::Linhas + m; ++y)
            if (const int32_t escolhas = busca.Vistas.Em(x, y)->Calor; escolhas > 0) {
                val celula = Celula({x, y});
                celula.set("escolhas", escolhas);
                calor.call<void>("push", celula);
            }
    objeto.set("calor", calor);
    val encontro = val::null();
    if (busca.Encontro) {
        encontro = Celula(busca.Encontro->Colisao.Celula);
        encontro.set("tempo", busca.Encontro->Tempo);
    }
    objeto.set("encontro", encontro);
    objeto.set("frase", busca.Frase);
    return objeto;
}

// The player's state, read afresh by the page at each change and each tick.
val Reprodutor(const TModeloInspetor& modelo) {
    const TReprodutor& reprodutor = modelo.Reprodutor();
    val objeto = val::object();
    objeto.set("escolha", reprodutor.Escolha());
    objeto.set("tempo", reprodutor.Tempo());
    objeto.set("tempoMaximo", reprodutor.TempoMaximo());
    objeto.set("velocidade", reprodutor.Velocidade());
    objeto.set("velocidadeMinima", TReprodutor::VelocidadeMinima);
    objeto.set("velocidadeMaxima", TReprodutor::AteOFim);
    objeto.set("rotuloDaVelocidade", reprodutor.RotuloDaVelocidade());
    objeto.set("reproduzindo", reprodutor.Reproduzindo());
    objeto.set("intervalo", reprodutor.Intervalo());
    return objeto;
}

// The player's commands under the names the page gives its buttons; false for any other.
bool Executa(TModeloInspetor& modelo, const std::string& nome) {
    static constexpr std::pair<std::string_view, ComandoDoReprodutor> Comandos[] = {
        {"primeira", ComandoDoReprodutor::Primeira}, {"anterior", ComandoDoReprodutor::Anterior},
        {"proxima", ComandoDoReprodutor::Proxima},   {"ultima", ComandoDoReprodutor::Ultima},
        {"reproduz", ComandoDoReprodutor::Reproduz}, {"pausa", ComandoDoReprodutor::Pausa},
    };
    for (const auto& [nomeDoComando, comando] : Comandos)
        if (nome == nomeDoComando) {
            modelo.Executa(comando);
            return true;
        }
    return false;
}

val TomaMudancas(TModeloInspetor& modelo) {
    const TMudancas mudancas = modelo.TomaMudancas();
    val objeto = val::object();
    objeto.set("buscas", mudancas.Buscas);
    objeto.set("busca", mudancas.Busca);
    objeto.set("escolha", mudancas.Escolha);
    objeto.set("camada", mudancas.Camada);
    objeto.set("marcas", mudancas.Marcas);
    objeto.set("reproducao", mudancas.Reproducao);
    return objeto;
}

// The checker on the chosen search: the finding the player was taken to, the summary,
// and whether there is a finding to jump to.
val Verificacao(const TModeloInspetor& modelo) {
    const TVerificacaoDaBusca& verificacao = modelo.Verificacao();
    val objeto = val::object();
    objeto.set("achado", modelo.FraseDoAchado());
    objeto.set("resumo", verificacao.Resumo);
    objeto.set("temAchados", verificacao.TemAchados());
    objeto.set("lugares", static_cast<int32_t>(verificacao.Lugares.size()));
    return objeto;
}

// The "Comparar" view of the chosen search; null while only the loaded scene is shown.
val Comparacao(const TModeloInspetor& modelo) {
    const std::optional<TComparacaoBusca> comparacao = modelo.Comparacao();
    if (!comparacao || !modelo.Cena()) return val::null();
    val objeto = val::object();
    objeto.set("cena", CenaComparada(*modelo.Cena()));
    objeto.set("fraseManhattan", comparacao->FraseManhattan);
    val buscas = val::array();
    for (const TBuscaComparada& busca : comparacao->Buscas) {
        val comparada = BuscaComparada(busca);
        comparada.set("calorMaximo", comparacao->CalorMaximo);
        buscas.call<void>("push", comparada);
    }
    objeto.set("buscas", buscas);
    return objeto;
}

}  // namespace

EMSCRIPTEN_BINDINGS(inspetor) {
    emscripten::class_<TModeloInspetor>("Inspetor")
        .function("registroMudou", &TModeloInspetor::RegistroMudou)
        .function("tomaMudancas", &TomaMudancas)
        .function("numBuscas", &TModeloInspetor::NumBuscas)
        .function("linha", &LinhaDeCiclo)
        .function("rotuloCurto", &TModeloInspetor::RotuloCurto)
        .function("buscaEscolhida", &TModeloInspetor::BuscaEscolhida)
        .function("escolheBusca", &TModeloInspetor::EscolheBusca)
        .function("explicacao", &TModeloInspetor::Explicacao)
        .function("numEscolhas", &TModeloInspetor::NumEscolhas)
        .function("reprodutor", &Reprodutor)
        .function("escolhePasso", &TModeloInspetor::EscolhePasso)
        .function("escolheTempo", &TModeloInspetor::EscolheTempo)
        .function("poeVelocidade", &TModeloInspetor::PoeVelocidade)
        .function("executa", &Executa)
        .function(
            "tecla", +[](TModeloInspetor& m, const std::string& tecla) { return m.Tecla(tecla); })
        .function("tique", &TModeloInspetor::Tique)
        .function("descricaoDaEscolha", &TModeloInspetor::DescricaoDaEscolha)
        .function("frenteDosAbertos", &FrenteDosAbertos)
        .function("candidatos", &Candidatos)
        .function("margem", &TModeloInspetor::Margem)
        .function("vistas", &Vistas)
        .function("calorMaximo", &TModeloInspetor::CalorMaximo)
        .function("descricaoDaCelula", &TModeloInspetor::DescricaoDaCelula)
        .function("resumoDaCamada", &TModeloInspetor::ResumoDaCamada)
        .function("comparacao", &Comparacao)
        .function("planejador", &TModeloInspetor::Planejador)
        .function("verificacao", &Verificacao)
        .function("proximoAchado", &TModeloInspetor::ProximoAchado);
}

EMSCRIPTEN_BINDINGS(tardomil) {
    emscripten::function("exemplos", &ExemplosDoMenu);
    emscripten::class_<TSessaoWeb>("Sessao")
        .constructor<>()
        .function("defineCaixa", &TSessaoWeb::DefineCaixa)
        .function("caixa", &TSessaoWeb::Caixa)
        .function("defineControle", &TSessaoWeb::DefineControle)
        .function("controle", &TSessaoWeb::Controle)
        .function("defineTimeout", &TSessaoWeb::DefineTimeout)
        .function("timeout", &TSessaoWeb::Timeout)
        .function("defineSemente", &DefineSemente)
        .function("semente", &Semente)
        .function("planejamento", &Planejamento)
        .function("escolheHeuristica", &TSessaoWeb::EscolheHeuristica)
        .function("escreveExpressao", &TSessaoWeb::EscreveExpressao)
        .function("escolhePlanejador", &TSessaoWeb::EscolhePlanejador)
        .function("escolheDesempate", &TSessaoWeb::EscolheDesempate)
        .function("defineTexto", &TSessaoWeb::DefineTexto)
        .function("texto", &TSessaoWeb::Texto)
        .function("desfaz", &TSessaoWeb::Desfaz)
        .function("refaz", &TSessaoWeb::Refaz)
        .function("podeDesfazer", &TSessaoWeb::PodeDesfazer)
        .function("podeRefazer", &TSessaoWeb::PodeRefazer)
        .function("limpa", &TSessaoWeb::Limpa)
        .function("campo", &Campo)
        .function("iniciarSimulacao", &TSessaoWeb::IniciarSimulacao)
        .function("atualizarCampo", &TSessaoWeb::AtualizarCampo)
        .function(
            "abreArquivo", +[](TSessaoWeb& sessao, const val& bytes) { return sessao.AbreArquivo(DeBytes(bytes)); })
        .function(
            "abreExemplo", +[](TSessaoWeb& sessao, const std::string& arquivo,
                               const val& bytes) { return sessao.AbreExemplo(arquivo, DeBytes(bytes)); })
        .class_function("textoExemploNaoCarregou", &TSessaoWeb::TextoExemploNaoCarregou)
        .class_function(
            "textoNucleoReiniciado", +[] { return std::string(TSessaoWeb::TextoNucleoReiniciado); })
        .function("continua", &Continua)
        .function("emCurso", &TSessaoWeb::EmCurso)
        .function("fimDeJogo", &TSessaoWeb::FimDeJogo)
        .function("arquivoParaSalvar", &ArquivoParaSalvar)
        .function("redesenha", &TSessaoWeb::Redesenha)
        .function("aviso", &TSessaoWeb::Aviso)
        .function("notas", &Notas)
        .function("descricaoDoCampo", &TSessaoWeb::DescricaoDoCampo)
        .function("entidadeEm", &EntidadeEm)
        .function(
            "desloca", +[](TSessaoWeb& sessao, const val& entidade, int32_t dx,
                           int32_t dy) { return sessao.Desloca(Entidade(entidade), dx, dy); })
        .function("adicionaAdversario", &TSessaoWeb::AdicionaAdversario)
        .function(
            "removeAdversario",
            +[](TSessaoWeb& sessao, const val& entidade) { return sessao.RemoveAdversario(Entidade(entidade)); })
        .function(
            "defineVelocidade", +[](TSessaoWeb& sessao, const val& entidade, int32_t dx,
                                    int32_t dy) { return sessao.DefineVelocidade(Entidade(entidade), dx, dy); })
        .function("abreLink", &AbreLink)
        .function("link", &Link)
        .class_function("controles", &Controles)
        .function("poeGoleiro", &TSessaoWeb::PoeGoleiro)
        .function("removeGoleiro", &TSessaoWeb::RemoveGoleiro)
        .function("estendeGol", &TSessaoWeb::EstendeGol)
        .function("eventos", &TSessaoWeb::Eventos)
        .function("traco", &TSessaoWeb::Traco)
        .function(
            "inspetor", +[](TSessaoWeb& sessao) { return &sessao.Inspetor(); }, emscripten::allow_raw_pointers());
}

}  // namespace tardomil
