// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercicios/instante.h"

#include <cstdio>

namespace tardomil {

namespace {

struct TData {
    int64_t Ano;
    int32_t Mes;
    int32_t Dia;
};

// The civil date of a day counted from 1970-01-01 (H. Hinnant's days_from_civil,
// inverted): eras of 400 years, each of 146097 days, starting on March 1st; no
// day before 1970 comes here.
TData DataDoDia(int64_t dias) {
    dias += 719468;
    const int64_t era = dias / 146097;
    const int64_t doDaEra = dias - era * 146097;
    const int64_t anoDaEra = (doDaEra - doDaEra / 1460 + doDaEra / 36524 - doDaEra / 146096) / 365;
    const int64_t doAno = doDaEra - (365 * anoDaEra + anoDaEra / 4 - anoDaEra / 100);
    const int64_t mp = (5 * doAno + 2) / 153;
    const auto dia = static_cast<int32_t>(doAno - (153 * mp + 2) / 5 + 1);
    const auto mes = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    return {anoDaEra + era * 400 + (mes <= 2 ? 1 : 0), mes, dia};
}

}  // namespace

std::string TextoDoInstante(int64_t milissegundos) {
    constexpr int64_t kMsPorDia = 86'400'000;
    milissegundos = milissegundos < 0 ? 0 : milissegundos > kUltimoInstante ? kUltimoInstante : milissegundos;
    const int64_t dias = milissegundos / kMsPorDia;
    const int64_t noDia = milissegundos - dias * kMsPorDia;
    const TData data = DataDoDia(dias);
    char texto[64];
    std::snprintf(texto, sizeof texto, "%04lld-%02d-%02dT%02lld:%02lld:%02lld.%03lldZ",
                  static_cast<long long>(data.Ano), data.Mes, data.Dia, static_cast<long long>(noDia / 3'600'000),
                  static_cast<long long>(noDia / 60'000 % 60), static_cast<long long>(noDia / 1000 % 60),
                  static_cast<long long>(noDia % 1000));
    return texto;
}

}  // namespace tardomil
