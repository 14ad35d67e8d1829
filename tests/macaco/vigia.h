// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

namespace tardomil {

// What the monkey did last, kept for the report when something goes wrong.
class TDiario {
public:
    void Anota(const QString& acao);
    std::string Ultimas() const;

private:
    static constexpr size_t Tamanho = 40;
    mutable std::mutex trava_;
    std::deque<std::string> acoes_;
};

// Watches from a thread of its own that the windows' thread keeps coming back to
// the monkey. When it has not for too long, the program hangs: it prints the last
// actions and aborts the windows' thread, so that the sanitizer shows where it was.
class TVigia {
public:
    TVigia(const TDiario& diario, std::chrono::seconds limite);
    ~TVigia();

    void Bate();

private:
    void Vigia();
    static int64_t Agora();

    const TDiario& diario_;
    const std::chrono::seconds limite_;
    const pthread_t janelas_;
    std::atomic<int64_t> ultimaBatida_;
    std::atomic<bool> fim_{false};
    std::thread linha_;
};

}  // namespace tardomil
