// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/csv_partidas.h"

#include <optional>

#include "relatos/desfecho.h"
#include "relatos/versao.h"

namespace tardomil {

namespace {

// A statistic of an empty set is left empty, never written as 0.
std::string SemValorVazio(std::optional<int32_t> valor) { return valor ? std::to_string(*valor) : std::string(); }

// Tells whether an argument can stand bare in a shell line. Letters are compared by range, so the
// locale plays no part, and the bytes of an accented letter in UTF-8 fail the test and get the
// argument quoted.
bool DispensaAspas(std::string_view argumento) {
    // An empty argument has to be written as two single quotes, or the shell would drop it when it
    // splits the line.
    if (argumento.empty()) return false;
    for (const char c : argumento) {
        const bool letraOuDigito = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letraOuDigito && std::string_view("_@%+=:,./-").find(c) == std::string_view::npos) return false;
    }
    return true;
}

}  // namespace

// Quotes only when needed: a,"b comes out as "a,""b", while a plain name is returned unchanged.
std::string CampoCsv(std::string_view texto) {
    if (texto.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(texto);
    std::string citado = "\"";
    for (char c : texto) {
        if (c == '"') citado += '"';
        citado += c;
    }
    return citado += '"';
}

std::string LinhaDeShell(const std::vector<std::string>& argumentos) {
    std::string linha;
    for (const std::string& argumento : argumentos) {
        if (!linha.empty()) linha += ' ';
        if (DispensaAspas(argumento)) {
            linha += argumento;
            continue;
        }
        linha += '\'';
        // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
        // escaped quote and opens them again: it's becomes 'it'\''s'.
        for (const char c : argumento) linha += c == '\'' ? std::string("'\\''") : std::string(1, c);
        linha += '\'';
    }
    return linha;
}

std::string CabecalhoCsv(const TOrigemDoLote& origem) {
    std::string cabecalho =
        "arquivo,partida,semente,fim,ciclos,buscas,escolhas_total,escolhas_max,buscas_no_limite,planejador,"
        "heuristica,colisoes";
    // An empty tally serves for its names alone. LinhaCsv takes its counts from the same PorTipo,
    // which keeps header and rows in step when a kind is added.
    for (const auto& [tipo, quantas] : TContagemColisoes().PorTipo()) (cabecalho += ",colisoes_") += tipo;
    cabecalho += ",versao,opcoes,cena_sha256";
    for (const auto& [nome, valor] : origem.Varridos) (cabecalho += ',') += CampoCsv(nome);
    return cabecalho += '\n';
}

// The fields must follow the order of the names in CabecalhoCsv, as nothing checks one against the
// other.
std::string LinhaCsv(const TOrigemDoLote& origem, int64_t partida, uint32_t semente, const TMedidaPartida& medida) {
    std::string linha = CampoCsv(origem.Arquivo);
    for (const std::string& campo :
         {std::to_string(partida), std::to_string(semente), std::string(PalavraDoDesfecho(medida.Fim)),
          std::to_string(medida.Ciclos), std::to_string(medida.QuantasBuscas()), std::to_string(medida.EscolhasTotal()),
          SemValorVazio(medida.EscolhasMax()), std::to_string(medida.BuscasNoLimite()),
          std::string(NomeDoPlanejador(medida.Variante.Planejador)),
          // An expression's text may hold a comma.
          CampoCsv(NomeDaHeuristica(medida.Variante)), std::to_string(medida.Colisoes.Total())}) {
        linha += ',';
        linha += campo;
    }
    // Each collision shows under its step and again as arrival or crossing, so these columns add
    // up to twice the total: 3 collisions give 6.
    for (const auto& [tipo, quantas] : medida.Colisoes.PorTipo()) (linha += ',') += std::to_string(quantas);
    (linha += ',') += CampoCsv(VersaoDoPrograma());
    (linha += ',') += CampoCsv(LinhaDeShell(origem.Argumentos));
    (linha += ',') += origem.Sha256DaCena;
    // One header fits several batches only if they all sweep the same options in the same order,
    // since a row carries just the values.
    for (const auto& [nome, valor] : origem.Varridos) (linha += ',') += CampoCsv(valor);
    return linha += '\n';
}

}  // namespace tardomil
