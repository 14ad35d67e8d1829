// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tardomil {

// While it lives, SIGINT and SIGTERM only note the signal, so that a run that writes
// files stops at its next check and cleans up (the file beside an output removed, the
// old file kept) instead of dying on the spot with a file half written beside it.
// The matches check between their cycles, their threads before each new match.
class TInterrupcao {
public:
    TInterrupcao();
    ~TInterrupcao();

    TInterrupcao(const TInterrupcao&) = delete;
    TInterrupcao& operator=(const TInterrupcao&) = delete;

    // The signal received so far, 0 for none.
    static int Sinal();
    // "SIGINT" or "SIGTERM".
    static const char* NomeDoSinal(int sinal);
};

}  // namespace tardomil
