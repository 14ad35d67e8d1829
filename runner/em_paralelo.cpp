// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/em_paralelo.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tardomil {

// Hands out indices from one atomic counter to the calling thread and its helpers, so no two get
// the same one.
void ParaCadaIndice(int64_t quantos, int32_t tarefas, const std::function<void(int64_t)>& faz,
                    const std::function<bool()>& para) {
    std::atomic<int64_t> proximo = 0;
    const auto trabalha = [&] {
        for (int64_t k = proximo++; k < quantos && !para(); k = proximo++) faz(k);
    };
    // Declared after proximo and trabalha, so the jthreads join before what they refer to is
    // destroyed.
    std::vector<std::jthread> ajudantes;
    // Starts at 1 for the caller: 8 tasks over 3 indices start 2 helpers.
    for (int64_t t = 1; t < std::min<int64_t>(tarefas, quantos); ++t) ajudantes.emplace_back(trabalha);
    trabalha();
}

}  // namespace tardomil
