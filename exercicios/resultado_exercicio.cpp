// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/resultado_exercicio.h"

#include <algorithm>
#include <cstdint>

#include "exercicios/arquivo_exercicio.h"
#include "exercicios/leitura_json.h"
#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

using namespace leitura_json;
using ordered_json = nlohmann::ordered_json;

// Writes a learner's result as JSON and reads it back against the exercise it was made for. Both
// directions share the keys of an answer: ObjetoDaResposta writes them, ChavesDaResposta says
// which are allowed and LeResposta reads them as the question's type asks, so a change to one must
// reach the other two. The readers inside signal bad input by throwing EFormato, and the public
// functions turn that into the message they return. Names pass through ConfereNome on the way in.
constexpr std::string_view kFormato = "tardomil-resultado";
constexpr int64_t kVersao = 1;
constexpr size_t kQuandoMaximo = 64;

// The variant's own alternative picks the keys, with no question at hand; an unanswered one
// becomes JSON null, which both readers take back as no answer.
ordered_json ObjetoDaResposta(const TResposta& resposta) {
    if (const auto* r = std::get_if<TRespostaNoh>(&resposta))
        return {{"x", r->Celula.X}, {"y", r->Celula.Y}, {"t", r->T}};
    if (const auto* r = std::get_if<TRespostaValor>(&resposta)) return {{"valor", r->Valor}};
    if (const auto* r = std::get_if<TRespostaMovimento>(&resposta))
        return {{"destino", PalavraDoDestinoDoMovimento(r->Destino)}};
    if (const auto* r = std::get_if<TRespostaAlternativa>(&resposta)) return {{"alternativa", r->Indice}};
    if (const auto* r = std::get_if<TRespostaPartida>(&resposta)) {
        // Without a goal the cycle is left out, and LeResposta sets it to 0 again.
        if (r->Gol) return {{"gol", true}, {"ciclo", r->Ciclo}};
        return {{"gol", false}};
    }
    return nullptr;
}

// There is no default case, so a compiler that checks enum switches can point here when a question
// type is added.
std::vector<std::string_view> ChavesDaResposta(TipoQuestao tipo) {
    switch (tipo) {
        case TipoQuestao::ProximaEscolha: return {"x", "y", "t"};
        case TipoQuestao::Valor: return {"valor"};
        case TipoQuestao::Candidato: return {"destino"};
        case TipoQuestao::ComoTermina: return {"alternativa"};
        case TipoQuestao::Partida: break;
    }
    return {"gol", "ciclo"};
}

// The answer in an object that may hold more keys (a result's "certa" and "quando").
TResposta LeResposta(const json& valor, const TQuestaoPreparada& questao, const std::string& onde) {
    // The bounds go to Inteiro as 64-bit values and lie within int32_t, so the cast that follows
    // the check loses nothing.
    const auto inteiro = [&](std::string_view chave, int64_t minimo, int64_t maximo) {
        return static_cast<int32_t>(Inteiro(Campo(valor, chave, onde), minimo, maximo, Dentro(onde, chave)));
    };
    switch (questao.Questao.Tipo) {
        case TipoQuestao::ProximaEscolha:
            // Braces evaluate from left to right, so with several bad keys x is reported before y,
            // and y before t.
            return TRespostaNoh{{inteiro("x", INT32_MIN, INT32_MAX), inteiro("y", INT32_MIN, INT32_MAX)},
                                inteiro("t", 0, INT32_MAX)};
        case TipoQuestao::Valor: return TRespostaValor{Numero(Campo(valor, "valor", onde), Dentro(onde, "valor"))};
        case TipoQuestao::Candidato:
            // The dereference relies on Palavra letting through only words of the list it is
            // given; that list and the lookup come from the same table, so such a word has a fate.
            return TRespostaMovimento{*DestinoDoMovimentoDaPalavra(
                Palavra(Campo(valor, "destino", onde), PalavrasDosDestinosDoMovimento(), Dentro(onde, "destino")))};
        case TipoQuestao::ComoTermina:
            // With 4 sentences the index runs from 0 to 3; with none the maximum is -1 and no
            // index fits.
            return TRespostaAlternativa{
                inteiro("alternativa", 0, static_cast<int64_t>(questao.Alternativas.size()) - 1)};
        case TipoQuestao::Partida: break;
    }
    const bool gol = Logico(Campo(valor, "gol", onde), Dentro(onde, "gol"));
    const json* ciclo = Opcional(valor, "ciclo");
    // A missing "ciclo" and an explicit null mean the same when there is no goal; a number there
    // contradicts "gol" and is refused, even 0.
    if (!gol && ciclo && !ciclo->is_null())
        throw EFormato{Formata(Tr("%1: sem gol não há ciclo"), Dentro(onde, "ciclo"))};
    return TRespostaPartida{gol, gol ? inteiro("ciclo", 1, INT32_MAX) : 0};
}

TRespostaRegistrada LeRespostaRegistrada(const json& valor, const TQuestaoPreparada& questao, const std::string& onde) {
    if (valor.is_null()) return {};
    Objeto(valor, onde);
    std::vector<std::string_view> chaves = ChavesDaResposta(questao.Questao.Tipo);
    // These two keys belong to a stored answer only; RespostaDoJson does not add them to its list.
    chaves.insert(chaves.end(), {"certa", "quando"});
    SoChaves(valor, chaves, onde);
    TRespostaRegistrada registrada;
    registrada.Resposta = LeResposta(valor, questao, onde);
    if (const json* certa = Opcional(valor, "certa")) registrada.Certa = Logico(*certa, Dentro(onde, "certa"));
    if (const json* quando = Opcional(valor, "quando"))
        registrada.Quando = Texto(*quando, kQuandoMaximo, Dentro(onde, "quando"));
    return registrada;
}

TResultado Le(const json& raiz, const TExercicioPreparado& exercicio) {
    Objeto(raiz, "");
    // "titulo" and "modo" are accepted although nothing below reads them and EscreveResultado does
    // not write them.
    SoChaves(raiz, {"formato", "versao", "exercicio", "titulo", "nome", "modo", "respostas", "certas", "total"}, "");
    ConfereFormato(raiz, kFormato, kVersao);
    TResultado resultado;
    resultado.Exercicio = Texto(Campo(raiz, "exercicio", ""), 64, "exercicio");
    // The hash is compared before any answer is read, because the answers are interpreted through
    // this exercise's questions. The message shows 12 characters of each hash, and substr copes
    // with a shorter one.
    if (resultado.Exercicio != exercicio.Hash())
        throw EFormato{Formata(Tr("exercicio: o resultado foi feito para outro exercício (hash %1…, e este é %2…)"),
                               resultado.Exercicio.substr(0, 12), exercicio.Hash().substr(0, 12))};
    const TNomeConferido nome = ConfereNome(Texto(Campo(raiz, "nome", ""), kNomeMaximo, "nome"));
    if (!nome.Erro.empty()) throw EFormato{"nome: " + nome.Erro};
    resultado.Nome = nome.Nome;
    const json& respostas = Lista(Campo(raiz, "respostas", ""), "respostas", kQuestoesMaximas);
    // Equal counts are what allow the loop below to use an answer's position as its question's
    // index.
    if (respostas.size() != static_cast<size_t>(exercicio.NumQuestoes()))
        throw EFormato{Formata(
            Tr(exercicio.NumQuestoes() == 1 ? "respostas: o exercício tem %1 questão, e o resultado traz %2 respostas"
               : respostas.size() == 1      ? "respostas: o exercício tem %1 questões, e o resultado traz %2 resposta"
                                       : "respostas: o exercício tem %1 questões, e o resultado traz %2 respostas"),
            exercicio.NumQuestoes(), respostas.size())};
    for (size_t i = 0; i < respostas.size(); ++i)
        resultado.Respostas.push_back(
            LeRespostaRegistrada(respostas[i], exercicio.Questao(static_cast<int32_t>(i)), Dentro("respostas", i)));
    const auto limite = static_cast<int64_t>(kQuestoesMaximas);
    // Both totals are kept as the file states them, each held between 0 and kQuestoesMaximas; when
    // absent they stay empty rather than 0.
    if (const json* certas = Opcional(raiz, "certas"))
        resultado.Certas = static_cast<int32_t>(Inteiro(*certas, 0, limite, "certas"));
    if (const json* total = Opcional(raiz, "total"))
        resultado.Total = static_cast<int32_t>(Inteiro(*total, 0, limite, "total"));
    return resultado;
}

}  // namespace

// The spaces and tabs at the ends go first, so a name of blanks counts as empty and a tab is
// refused only inside the name. Exactly one of Nome and Erro comes back filled.
TNomeConferido ConfereNome(std::string_view nome) {
    while (!nome.empty() && (nome.front() == ' ' || nome.front() == '\t')) nome.remove_prefix(1);
    while (!nome.empty() && (nome.back() == ' ' || nome.back() == '\t')) nome.remove_suffix(1);
    if (nome.empty()) return {"", std::string(Tr("o nome está vazio"))};
    if (!EhUtf8(nome)) return {"", std::string(Tr("o nome não é texto UTF-8"))};
    // The cast matters where char is signed: the bytes of an accented letter would be negative
    // there, and so below 0x20.
    if (std::any_of(nome.begin(), nome.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return {"", std::string(Tr("o nome tem um caractere de controle"))};
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9,
    // of which only C3 counts. This holds only for valid UTF-8, hence the earlier check.
    const auto caracteres =
        std::count_if(nome.begin(), nome.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (static_cast<size_t>(caracteres) > kNomeMaximo)
        return {"", Formata(Tr("o nome tem mais de %1 caracteres"), kNomeMaximo)};
    return {std::string(nome), ""};
}

std::string EscreveResultado(const TResultado& resultado) {
    ordered_json respostas = ordered_json::array();
    for (const TRespostaRegistrada& r : resultado.Respostas) {
        ordered_json resposta = ObjetoDaResposta(r.Resposta);
        // The null keeps the place of an unanswered question, since answers are matched to
        // questions by position; its "certa" and "quando" are dropped.
        if (resposta.is_null()) {
            respostas.push_back(nullptr);
            continue;
        }
        if (r.Certa) resposta["certa"] = *r.Certa;
        if (!r.Quando.empty()) resposta["quando"] = r.Quando;
        respostas.push_back(std::move(resposta));
    }
    ordered_json arquivo = {{"formato", kFormato},
                            {"versao", kVersao},
                            {"exercicio", resultado.Exercicio},
                            {"nome", resultado.Nome},
                            {"respostas", std::move(respostas)}};
    if (resultado.Certas) arquivo["certas"] = *resultado.Certas;
    if (resultado.Total) arquivo["total"] = *resultado.Total;
    // Indents by 2 and leaves accented letters as UTF-8. With the replace handler a malformed byte
    // becomes U+FFFD, where the default handler would throw.
    return arquivo.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::variant<TResultado, std::string> LeResultado(std::string_view texto, const TExercicioPreparado& exercicio) {
    // Only EFormato becomes a message; another exception, such as a failed allocation, goes on to
    // the caller.
    try {
        return Le(Analisa(texto, kTamanhoMaximoDoArquivo), exercicio);
    } catch (const EFormato& erro) {
        return erro.Mensagem;
    }
}

// Compact, on one line; an unanswered question gives "null".
std::string RespostaComoJson(const TResposta& resposta) { return ObjetoDaResposta(resposta).dump(); }

std::variant<TResposta, std::string> RespostaDoJson(std::string_view texto, const TQuestaoPreparada& questao) {
    try {
        const json valor = Analisa(texto, kTamanhoMaximoDoArquivo);
        if (valor.is_null()) return TResposta{};
        Objeto(valor, "resposta");
        // Checked before reading, so an answer with a key of another question type is refused even
        // if its own keys are right.
        SoChaves(valor, ChavesDaResposta(questao.Questao.Tipo), "resposta");
        return LeResposta(valor, questao, "resposta");
    } catch (const EFormato& erro) {
        return erro.Mensagem;
    }
}

}  // namespace tardomil
