// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/csv_partidas.h"

#include "relatos/desfecho.h"

namespace tardomil {

std::string CampoCsv(std::string_view texto) {
    if (texto.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(texto);
    std::string citado = "\"";
    for (char c : texto) {
        if (c == '"') citado += '"';
        citado += c;
    }
    return citado += '"';
}

namespace {

// A statistic of an empty set is left empty, never written as 0.
std::string SemValorVazio(std::optional<int32_t> valor) { return valor ? std::to_string(*valor) : std::string(); }

}  // namespace

std::string CabecalhoCsv() {
    std::string cabecalho =
        "arquivo,partida,semente,fim,ciclos,buscas,escolhas_total,escolhas_max,buscas_no_limite,planejador,"
        "heuristica,colisoes";
    for (const auto& [tipo, quantas] : TContagemColisoes().PorTipo()) (cabecalho += ",colisoes_") += tipo;
    return cabecalho += '\n';
}

std::string LinhaCsv(std::string_view arquivo, int64_t partida, uint32_t semente, const TMedidaPartida& medida) {
    std::string linha = CampoCsv(arquivo);
    for (const std::string& campo :
         {std::to_string(partida), std::to_string(semente), std::string(PalavraDoDesfecho(medida.Fim)),
          std::to_string(medida.Ciclos), std::to_string(medida.QuantasBuscas()), std::to_string(medida.EscolhasTotal()),
          SemValorVazio(medida.EscolhasMax()), std::to_string(medida.BuscasNoLimite()),
          std::string(NomeDoPlanejador(medida.Variante.Planejador)),
          std::string(NomeDaHeuristica(medida.Variante.Heuristica)), std::to_string(medida.Colisoes.Total())}) {
        linha += ',';
        linha += campo;
    }
    for (const auto& [tipo, quantas] : medida.Colisoes.PorTipo()) (linha += ',') += std::to_string(quantas);
    return linha += '\n';
}

}  // namespace tardomil
