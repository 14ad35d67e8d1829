// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/barra_progresso.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "relatos/formato_numeros.h"

namespace tardomil {

namespace {

// Keeps a one-line progress bar on a terminal while a counter grows elsewhere. TBarraDeProgresso
// starts a thread that reads the shared atomic count, has LinhaDeProgresso compose the line and
// draws it over the previous one, until the destructor stops the thread and clears the line. The
// stream and the counter are used by reference from that thread, so both must outlive the bar.
constexpr int64_t kLarguraDaBarra = 24;
constexpr auto kIntervalo = std::chrono::milliseconds(200);
// A rate taken over less time is mostly the start-up's noise.
constexpr double kSegundosAntesDoRitmo = 1.0;
// Back to the start of the line and clear it.
constexpr std::string_view kApagaLinha = "\r\x1b[K";

std::string Duracao(double segundos) {
    // Rounded up, so that a remainder of 0.2 seconds shows as 0:01 and not 0:00. 3725 seconds give
    // 1:02:05.
    const auto total = static_cast<int64_t>(std::ceil(segundos));
    char texto[32];
    if (total >= 3600)
        std::snprintf(texto, sizeof texto, "%lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                      static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
    else
        std::snprintf(texto, sizeof texto, "%lld:%02lld", static_cast<long long>(total / 60),
                      static_cast<long long>(total % 60));
    return texto;
}

}  // namespace

std::string LinhaDeProgresso(std::string_view rotulo, int64_t feitas, int64_t total, double segundos) {
    // Integer division rounds down: 7 of 50 fill 3 of the 24 places, and the last one fills only
    // at the end. feitas must stay between 0 and total, or one of the two lengths turns negative
    // before its cast to size_t. A total of zero shows a full bar.
    const int64_t cheias = total > 0 ? feitas * kLarguraDaBarra / total : kLarguraDaBarra;
    std::string linha(rotulo);
    linha += " [" + std::string(static_cast<size_t>(cheias), '#') +
             std::string(static_cast<size_t>(kLarguraDaBarra - cheias), '-') + "] ";
    linha += std::to_string(feitas) + "/" + std::to_string(total);
    if (feitas == 0 || segundos < kSegundosAntesDoRitmo) return linha + "  " + Formata(Tr("faltam %1"), "--:--");
    const double porSegundo = static_cast<double>(feitas) / segundos;
    linha += "  " + Formata(Tr("%1 partidas/s"), Decimal(porSegundo, 1));
    return linha + "  " + Formata(Tr("faltam %1"), Duracao(static_cast<double>(total - feitas) / porSegundo));
}

TBarraDeProgresso::TBarraDeProgresso(std::ostream& terminal, std::string rotulo, int64_t total,
                                     const std::atomic<int64_t>& feitas)
    : terminal_(terminal), desenhista_([this, rotulo = std::move(rotulo), total, &feitas](std::stop_token parar) {
          const auto inicio = std::chrono::steady_clock::now();
          std::mutex trava;
          std::condition_variable_any acorda;
          // The mutex protects no data; it is there because the wait needs a lock. The wait also
          // watches the stop token, so a stop request ends it without sitting out the interval.
          std::unique_lock travado(trava);
          do {
              const std::chrono::duration<double> passados = std::chrono::steady_clock::now() - inicio;
              terminal_ << kApagaLinha << LinhaDeProgresso(rotulo, feitas, total, passados.count()) << std::flush;
          } while (!acorda.wait_for(travado, parar, kIntervalo, [&parar] { return parar.stop_requested(); }));
      }) {}

TBarraDeProgresso::~TBarraDeProgresso() {
    desenhista_.request_stop();
    // The thread must have ended before the line is cleared, or it could draw the bar once more
    // afterwards.
    desenhista_.join();
    terminal_ << kApagaLinha << std::flush;
}

}  // namespace tardomil
