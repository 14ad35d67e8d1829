// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/exercicio.h"

#include "world/tabela_de_nomes.h"

namespace tardomil {

namespace {

// Builds the questions of an exercise and translates its enumerations to and from the words of the
// exercise file. One table per enumeration serves both directions and the list of words, so the
// three cannot drift apart. The factories start from a default TQuestao and set the fields their
// kind uses, leaving the others at -1, none or 0.
constexpr TTabelaDeNomes<TipoQuestao, 5> kTipos = {{
    {TipoQuestao::ProximaEscolha, "proxima_escolha"},
    {TipoQuestao::Valor, "valor"},
    {TipoQuestao::Candidato, "candidato"},
    {TipoQuestao::ComoTermina, "desfecho"},
    {TipoQuestao::Partida, "partida"},
}};

// The number in the type is the count of rows and must grow with the enumeration.
constexpr TTabelaDeNomes<CampoDoNoh, 3> kCampos = {{
    {CampoDoNoh::F, "f"},
    {CampoDoNoh::G, "g"},
    {CampoDoNoh::H, "h"},
}};

// These words are stored in exercise files, so renaming one leaves the files that use it without a
// match.
constexpr TTabelaDeNomes<ModoExercicio, 2> kModos = {{
    {ModoExercicio::Pratica, "pratica"},
    {ModoExercicio::Prova, "prova"},
}};

}  // namespace

// Tipo is not set because ProximaEscolha is its default; changing that default would break this
// factory.
TQuestao TQuestao::ProximaEscolha(int32_t busca, int32_t escolha) {
    TQuestao questao;
    questao.Busca = busca;
    questao.Escolha = escolha;
    return questao;
}

TQuestao TQuestao::Valor(int32_t busca, int32_t escolha, std::optional<CampoDoNoh> campo) {
    // Borrows the search and the pick, then replaces the kind.
    TQuestao questao = ProximaEscolha(busca, escolha);
    questao.Tipo = TipoQuestao::Valor;
    questao.Campo = campo;
    return questao;
}

TQuestao TQuestao::Candidato(int32_t busca, int32_t escolha, int32_t movimento) {
    TQuestao questao = ProximaEscolha(busca, escolha);
    questao.Tipo = TipoQuestao::Candidato;
    questao.Movimento = movimento;
    return questao;
}

TQuestao TQuestao::ComoTermina(int32_t busca) {
    TQuestao questao;
    questao.Tipo = TipoQuestao::ComoTermina;
    questao.Busca = busca;
    return questao;
}

// Concerns the whole match, so Busca stays at -1.
TQuestao TQuestao::Partida() {
    TQuestao questao;
    questao.Tipo = TipoQuestao::Partida;
    return questao;
}

TQuestao TQuestao::Pedido(TipoQuestao tipo, int32_t quantas, int32_t busca) {
    TQuestao questao;
    questao.Tipo = tipo;
    // Quantas above 0 is what makes this a request: with 0 it would pass for a question whose
    // Escolha is -1.
    questao.Quantas = quantas;
    questao.Busca = busca;
    return questao;
}

std::string_view PalavraDoTipo(TipoQuestao tipo) { return NomeNaTabela(kTipos, tipo); }
std::optional<TipoQuestao> TipoDaPalavra(std::string_view palavra) { return ValorNaTabela(kTipos, palavra); }
std::string_view PalavraDoCampo(CampoDoNoh campo) { return NomeNaTabela(kCampos, campo); }
std::optional<CampoDoNoh> CampoDaPalavra(std::string_view palavra) { return ValorNaTabela(kCampos, palavra); }
std::string_view PalavraDoModo(ModoExercicio modo) { return NomeNaTabela(kModos, modo); }
std::optional<ModoExercicio> ModoDaPalavra(std::string_view palavra) { return ValorNaTabela(kModos, palavra); }

std::vector<std::string_view> PalavrasDosTipos() { return NomesDaTabela(kTipos); }
std::vector<std::string_view> PalavrasDosCampos() { return NomesDaTabela(kCampos); }
std::vector<std::string_view> PalavrasDosModos() { return NomesDaTabela(kModos); }

}  // namespace tardomil
