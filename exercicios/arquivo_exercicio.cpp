// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/arquivo_exercicio.h"

#include <algorithm>
#include <cstdint>

#include "exercicios/leitura_json.h"
#include "exercicios/opcoes_do_exercicio.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "relatos/sha256.h"
#include "simulation/valor_de_opcao.h"
#include "world/enumeracao.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

using namespace leitura_json;
using ordered_json = nlohmann::ordered_json;

// Turns an exercise into JSON text and back, and computes the hash that ties the two. Reading goes
// through Le, which checks the keys, types and limits of each part and throws EFormato at the
// first thing it refuses; LeExercicio hands that message back as its result. Writing, the compact
// form and the hash all take their content from Conteudo, so what is hashed cannot drift from what
// is saved. The title and the mode stay outside the hash.
constexpr std::string_view kFormato = "tardomil-exercicio";
constexpr int64_t kVersao = 1;
constexpr size_t kTituloMaximo = 200;
constexpr size_t kCenaMaxima = 16 * 1024;
constexpr size_t kLinhasDaCena = 200;
// These two only bound the indexes read from a file; whether the search or pick exists in the
// match is not checked while reading.
constexpr int64_t kBuscaMaxima = 1'000'000;
constexpr int64_t kEscolhaMaxima = 10'000'000;

// The part the hash covers, in either kind of object.
template <typename Json>
Json Conteudo(const TExercicio& exercicio) {
    // Only options that differ from their default are written, so a file that spells out a default
    // value hashes the same as one that omits it. Changing a default therefore changes what is
    // written and hashed here.
    Json opcoes = Json::object();
    for (const TOpcao& opcao : TabelaDeOpcoes()) {
        if (!VaiNasOpcoesDoExercicio(opcao) || !DifereDoPadrao(opcao, exercicio.Opcoes)) continue;
        // Drops the leading "--" of the long name; LeOpcoes puts it back to look the option up.
        const std::string chave(opcao.Longa.substr(2));
        if (TomaValor(opcao))
            opcoes[chave] = ValorComoTexto(opcao, exercicio.Opcoes);
        else
            opcoes[chave] = true;
    }
    const TVariantePlanejador& variante = exercicio.Opcoes.Variante;
    Json questoes = Json::array();
    for (const TQuestao& q : exercicio.Questoes) {
        Json questao = {{"tipo", PalavraDoTipo(q.Tipo)}};
        // Unset fields are left out: a count is set from 1 up, but an index from 0 up, since 0 is
        // the first search, pick or move.
        if (q.Quantas > 0) questao["quantas"] = q.Quantas;
        if (q.Busca >= 0) questao["busca"] = q.Busca;
        if (q.Escolha >= 0) questao["escolha"] = q.Escolha;
        if (q.Movimento >= 0) questao["movimento"] = q.Movimento;
        if (q.Campo) questao["campo"] = PalavraDoCampo(*q.Campo);
        questoes.push_back(std::move(questao));
    }
    Json conteudo;
    conteudo["cena"] = JuntaLinhas(exercicio.Cena);
    conteudo["semente"] = exercicio.Semente;
    conteudo["opcoes"] = std::move(opcoes);
    // Unlike the options, the planner's three choices are written even at their defaults.
    conteudo["planejador"] = {{"heuristica", NomeDaHeuristica(variante)},
                              {"planejador", NomeDoPlanejador(variante.Planejador)},
                              {"desempate", NomeDoDesempate(variante.Desempate)}};
    conteudo["questoes"] = std::move(questoes);
    return conteudo;
}

// The hash is taken over this exact text: no indentation, and invalid UTF-8 replaced instead of
// throwing. Any change to these arguments changes the hash of exercises already saved.
std::string Despeja(const json& valor) { return valor.dump(-1, ' ', false, json::error_handler_t::replace); }

void LeOpcoes(const json& valor, TOpcoesEscolhidas& opcoes) {
    for (const auto& [chave, dado] : Objeto(valor, "opcoes").items()) {
        const std::string onde = Dentro("opcoes", chave);
        const TOpcao* opcao = OpcaoDaLinhaDeComando("--" + chave);
        if (!opcao) throw EFormato{Formata(Tr("%1: opção desconhecida"), onde)};
        // An option the simulator knows can still be refused here. The seed and the planner have
        // their own keys at the top level, so the first two messages point there.
        if (!VaiNasOpcoesDoExercicio(*opcao)) {
            if (chave == "semente")
                throw EFormato{Formata(Tr("%1: a semente vai em \"semente\", fora de \"opcoes\""), onde)};
            if (DefineOExercicio(*opcao)) throw EFormato{Formata(Tr("%1: o planejador vai em \"planejador\""), onde)};
            throw EFormato{Formata(Tr("%1: opção do tardomil-sim, que um exercício não leva"), onde)};
        }
        if (!TomaValor(*opcao)) {
            // A switch given as false is accepted and does nothing, because LigaChave can only
            // turn it on.
            if (Logico(dado, onde)) LigaChave(*opcao, opcoes);
            continue;
        }
        std::string texto;
        // A whole number may come bare or quoted: 30 and "30" reach DefineValor as the same text.
        // Fractions and other types are refused.
        if (dado.is_string())
            texto = dado.get<std::string>();
        else if (dado.is_number_integer())
            texto = dado.dump();
        else
            throw EFormato{Formata(Tr("%1: esperado um texto"), onde)};
        if (!DefineValor(*opcao, texto, opcoes))
            throw EFormato{
                Formata(Tr("%1: valor inválido '%2' (%3)"), onde, texto, PorQueRecusa(*opcao, texto).Motivo)};
    }
}

void LePlanejador(const json& valor, TVariantePlanejador& variante) {
    Objeto(valor, "planejador");
    SoChaves(valor, {"heuristica", "planejador", "desempate"}, "planejador");
    if (const json* heuristica = Opcional(valor, "heuristica")) {
        const std::string texto = Texto(*heuristica, 1000, "planejador.heuristica");
        // Takes a built-in name or an expression; the error message covers both readings.
        if (const auto erro = DefineHeuristica(variante, texto))
            throw EFormato{Formata(Tr("planejador.heuristica: '%1' não é uma heurística (%2) nem uma expressão: %3"),
                                   texto, Enumera(NomesDasHeuristicas(), Tr("ou")), erro->Texto())};
    }
    // The result of the name lookup is dereferenced unchecked, so Palavra must accept only names
    // from the same list that the lookup knows.
    if (const json* planejador = Opcional(valor, "planejador"))
        variante.Planejador = *PlanejadorDoNome(Palavra(*planejador, NomesDosPlanejadores(), "planejador.planejador"));
    if (const json* desempate = Opcional(valor, "desempate"))
        variante.Desempate = *DesempateDoNome(Palavra(*desempate, NomesDosDesempates(), "planejador.desempate"));
}

// The keys a question of its kind takes besides "tipo"; a request takes "quantas" in
// place of the indexes that the draw chooses.
std::vector<std::string_view> ChavesDaQuestao(TipoQuestao tipo, bool pedido) {
    // There is no default case: Partida leaves the switch and takes the keys below it, which hold
    // no index since it concerns no single search.
    switch (tipo) {
        case TipoQuestao::ProximaEscolha:
            if (pedido) return {"tipo", "quantas", "busca"};
            return {"tipo", "busca", "escolha"};
        case TipoQuestao::Valor:
            if (pedido) return {"tipo", "quantas", "busca", "campo"};
            return {"tipo", "busca", "escolha", "campo"};
        case TipoQuestao::Candidato:
            if (pedido) return {"tipo", "quantas", "busca"};
            return {"tipo", "busca", "escolha", "movimento"};
        case TipoQuestao::ComoTermina:
            if (pedido) return {"tipo", "quantas", "busca"};
            return {"tipo", "busca"};
        case TipoQuestao::Partida: break;
    }
    if (pedido) return {"tipo", "quantas"};
    return {"tipo"};
}

TQuestao LeQuestao(const json& valor, const std::string& onde, size_t& total) {
    Objeto(valor, onde);
    const auto tipo = TipoDaPalavra(Palavra(Campo(valor, "tipo", onde), PalavrasDosTipos(), Dentro(onde, "tipo")));
    TQuestao questao;
    questao.Tipo = *tipo;
    // The presence of "quantas" alone makes the entry a request for drawn questions; without it
    // the entry is one fixed question and needs its indexes.
    const json* quantas = Opcional(valor, "quantas");
    const std::vector<std::string_view> chaves = ChavesDaQuestao(*tipo, quantas != nullptr);
    SoChaves(valor, chaves, onde);
    // Looks in the keys allowed for this kind, not in those present, so below every index the kind
    // takes is demanded.
    const auto tem = [&](std::string_view chave) {
        return std::find(chaves.begin(), chaves.end(), chave) != chaves.end();
    };
    const auto indice = [&](std::string_view chave, int64_t maximo) {
        return static_cast<int32_t>(Inteiro(Campo(valor, chave, onde), 0, maximo, Dentro(onde, chave)));
    };
    if (quantas) {
        questao.Quantas =
            static_cast<int32_t>(Inteiro(*quantas, 1, static_cast<int64_t>(kQuestoesMaximas), Dentro(onde, "quantas")));
        // In a request the search is optional; when absent, Busca keeps its default and is not
        // written back.
        if (Opcional(valor, "busca")) questao.Busca = indice("busca", kBuscaMaxima);
    } else {
        if (tem("busca")) questao.Busca = indice("busca", kBuscaMaxima);
        if (tem("escolha")) questao.Escolha = indice("escolha", kEscolhaMaxima);
        if (tem("movimento")) questao.Movimento = indice("movimento", 8);
    }
    if (const json* campo = Opcional(valor, "campo"))
        questao.Campo = CampoDaPalavra(Palavra(*campo, PalavrasDosCampos(), Dentro(onde, "campo")));
    else if (!quantas && *tipo == TipoQuestao::Valor) {
        // The value is dropped: Campo is called for its refusal of a missing key, as a fixed Valor
        // question must name its field. A request may omit it.
        Campo(valor, "campo", onde);
    }
    // A request counts as many questions as it asks for and a fixed one, whose Quantas is 0,
    // counts as one: a request for 5 and two fixed questions make 7. The total runs across the
    // whole list, so many small requests cannot pass the limit together.
    total += static_cast<size_t>(std::max(questao.Quantas, 1));
    if (total > kQuestoesMaximas) throw EFormato{Formata(Tr("questoes: mais de %1 questões"), kQuestoesMaximas)};
    return questao;
}

std::vector<std::string> LeCena(const json& valor) {
    const std::string texto = Texto(valor, kCenaMaxima, "cena");
    std::vector<std::string> linhas = DivideLinhas(texto);
    if (linhas.size() > kLinhasDaCena) throw EFormato{Formata(Tr("cena: mais de %1 linhas"), kLinhasDaCena)};
    return linhas;
}

TExercicio Le(const json& raiz) {
    Objeto(raiz, "");
    // Unknown keys are refused at the root too, so a new top-level key must be added to this list
    // as well as to the writer.
    SoChaves(raiz,
             {"formato", "versao", "titulo", "modo", "cena", "semente", "opcoes", "planejador", "questoes", "hash"},
             "");
    ConfereFormato(raiz, kFormato, kVersao);
    TExercicio exercicio;
    if (const json* titulo = Opcional(raiz, "titulo")) exercicio.Titulo = Texto(*titulo, kTituloMaximo, "titulo");
    if (const json* modo = Opcional(raiz, "modo"))
        exercicio.Modo = *ModoDaPalavra(Palavra(*modo, PalavrasDosModos(), "modo"));
    exercicio.Cena = LeCena(Campo(raiz, "cena", ""));
    exercicio.Semente = static_cast<uint32_t>(Inteiro(Campo(raiz, "semente", ""), 0, UINT32_MAX, "semente"));
    // Absent options and planner leave the defaults of TExercicio. The order of these two does not
    // matter, because LeOpcoes refuses the planner's options.
    if (const json* opcoes = Opcional(raiz, "opcoes")) LeOpcoes(*opcoes, exercicio.Opcoes);
    if (const json* planejador = Opcional(raiz, "planejador")) LePlanejador(*planejador, exercicio.Opcoes.Variante);
    // Bounds the number of entries; the questions they add up to are bounded in LeQuestao.
    const json& questoes = Lista(Campo(raiz, "questoes", ""), "questoes", kQuestoesMaximas);
    if (questoes.empty()) throw EFormato{std::string(Tr("questoes: nenhuma questão"))};
    size_t total = 0;
    for (size_t i = 0; i < questoes.size(); ++i)
        exercicio.Questoes.push_back(LeQuestao(questoes[i], Dentro("questoes", i), total));
    // Comes last because the hash is recomputed from the parsed exercise, not from the text: key
    // order and spacing in the file do not affect it. A file without a hash is accepted as it is.
    if (const json* hash = Opcional(raiz, "hash"); hash && Texto(*hash, 64, "hash") != HashDoExercicio(exercicio))
        throw EFormato{std::string(
            Tr("hash: não confere com o conteúdo: a cena, as opções, a semente, o planejador ou as questões mudaram "
               "depois que o exercício foi gravado (apague \"hash\" para aceitá-lo assim)"))};
    return exercicio;
}

}  // namespace

std::variant<TExercicio, std::string> LeExercicio(std::string_view texto) {
    try {
        return Le(Analisa(texto, kTamanhoMaximoDoArquivo));
    } catch (const EFormato& erro) {
        return erro.Mensagem;
    }
}

// The ordered JSON type keeps insertion order, so the format and version open the file and the
// hash closes it. The hash itself is computed over the sorted form.
std::string EscreveExercicio(const TExercicio& exercicio) {
    ordered_json arquivo = {{"formato", kFormato}, {"versao", kVersao}};
    if (!exercicio.Titulo.empty()) arquivo["titulo"] = exercicio.Titulo;
    arquivo["modo"] = PalavraDoModo(exercicio.Modo);
    const ordered_json conteudo = Conteudo<ordered_json>(exercicio);
    for (const auto& [chave, valor] : conteudo.items()) arquivo[chave] = valor;
    arquivo["hash"] = HashDoExercicio(exercicio);
    return arquivo.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

// Leaves out the format, the version and the hash, and whatever reading would fill in by default:
// an empty title, the Pratica mode, empty options.
std::string ExercicioCompacto(const TExercicio& exercicio) {
    json compacto = Conteudo<json>(exercicio);
    if (!exercicio.Titulo.empty()) compacto["titulo"] = exercicio.Titulo;
    if (exercicio.Modo != ModoExercicio::Pratica) compacto["modo"] = PalavraDoModo(exercicio.Modo);
    // Conteudo puts "opcoes" in even when empty, and the hash covers that empty object, so it is
    // removed only from this copy.
    if (compacto["opcoes"].empty()) compacto.erase("opcoes");
    return Despeja(compacto);
}

std::string HashDoExercicio(const TExercicio& exercicio) { return Sha256(Despeja(Conteudo<json>(exercicio))); }

}  // namespace tardomil
