// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/interrupcao.h"

#include <atomic>
#include <csignal>
#include <iterator>

namespace tardomil {

namespace {

// A lock-free atomic is what a signal handler may touch.
std::atomic<int> sinalRecebido = 0;
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kSinais[] = {SIGINT, SIGTERM};
struct sigaction anteriores[std::size(kSinais)];

extern "C" void AnotaSinal(int sinal) { sinalRecebido.store(sinal); }

}  // namespace

TInterrupcao::TInterrupcao() {
    struct sigaction acao {};
    acao.sa_handler = AnotaSinal;
    // A write under way when the signal comes goes on rather than failing.
    acao.sa_flags = SA_RESTART;
    sigemptyset(&acao.sa_mask);
    for (size_t i = 0; i < std::size(kSinais); ++i) ::sigaction(kSinais[i], &acao, &anteriores[i]);
}

TInterrupcao::~TInterrupcao() {
    for (size_t i = 0; i < std::size(kSinais); ++i) ::sigaction(kSinais[i], &anteriores[i], nullptr);
}

int TInterrupcao::Sinal() { return sinalRecebido.load(); }

const char* TInterrupcao::NomeDoSinal(int sinal) { return sinal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace tardomil
