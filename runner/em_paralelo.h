// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>

namespace tardomil {

// Calls faz(k) for every k from 0 to quantos - 1 on `tarefas` threads at once, the
// calling thread among them; each thread takes the next k as soon as it is free, so
// long and short calls even out. Returns when every call has returned. Once para
// says so, no thread takes a new k.
void ParaCadaIndice(
    int64_t quantos, int32_t tarefas, const std::function<void(int64_t)>& faz,
    const std::function<bool()>& para = [] { return false; });

}  // namespace tardomil
