// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "runner/opcoes_simulador.h"

namespace tardomil {

// tardomil-sim --partidas: reads every file once, plays its matches, writes the CSV
// when asked and the summary (on standard output, or standard error when the CSV
// takes standard output). A file that cannot be read, or holds nothing to play, is
// reported and skipped. A CSV file replaces the old one only once it is complete.
// Returns the exit status: 0; 2 when a file was skipped or the CSV file may not or
// cannot be created; 1 when it could not be written. Standard output is the caller's
// to check.
int ExecutaPartidas(const OpcoesSimulador& opcoes);

}  // namespace tardomil
