// SPDX-License-Identifier: GPL-3.0-or-later
#include "vigia.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace tardomil {

void TDiario::Anota(const QString& acao) {
    std::lock_guard trava(trava_);
    acoes_.push_back(acao.toStdString());
    // Trimming after each addition keeps the newest 40 actions.
    if (acoes_.size() > Tamanho) acoes_.pop_front();
}

// The watching thread calls this while the windows' thread may be adding an action, hence the
// lock.
std::string TDiario::Ultimas() const {
    std::lock_guard trava(trava_);
    std::string texto;
    for (const std::string& acao : acoes_) texto += "  " + acao + '\n';
    return texto;
}

// Must be built on the windows' thread, since pthread_self() records the one to abort. linha_ is
// declared last, so the other members are ready when its thread starts.
TVigia::TVigia(const TDiario& diario, std::chrono::seconds limite)
    : diario_(diario), limite_(limite), janelas_(pthread_self()), ultimaBatida_(Agora()), linha_([this] { Vigia(); }) {}

// The join can wait out one sleep of 250 ms before the thread sees fim_.
TVigia::~TVigia() {
    fim_ = true;
    linha_.join();
}

void TVigia::Bate() { ultimaBatida_ = Agora(); }

int64_t TVigia::Agora() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TVigia::Vigia() {
    const int64_t limite = std::chrono::duration_cast<std::chrono::milliseconds>(limite_).count();
    while (!fim_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (Agora() - ultimaBatida_ <= limite) continue;
        std::fprintf(stderr, "macaco: a janela não responde há %lld s. Últimas ações:\n%s",
                     static_cast<long long>(limite_.count()), diario_.Ultimas().c_str());
        std::fflush(stderr);
        // With ASAN_OPTIONS=handle_abort=1 the sanitizer prints the hung thread's stack.
        pthread_kill(janelas_, SIGABRT);
        // Leaves time for the abort's report; if the process still lives, _exit ends it without
        // running destructors.
        std::this_thread::sleep_for(std::chrono::seconds(20));
        _exit(3);
    }
}

}  // namespace tardomil
