// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>
#include <string>

namespace tardomil {

// tardomil-sim --repetir TRACO: plays the match a trace tells again, from the trace
// alone (its scene text, options, seed and planner), writes its trace anew and
// compares the two, every search and the digest of the event log included, but for
// the program's version. Says on saida whether the events are the same, or names the
// first difference. Returns the exit status: 0 the same, 1 not, 2 when the trace
// cannot be read or does not tell where its match came from (the message on
// standard error).
int RepeteTraco(const std::string& caminho, std::ostream& saida);

}  // namespace tardomil
