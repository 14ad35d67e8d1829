// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <ostream>

#include "runner/arquivo_substituto.h"
#include "runner/opcoes_simulador.h"

namespace tardomil {

// tardomil-sim --partidas: reads every file once, plays its matches, writes the CSV
// when asked and the summary (on standard output, or standard error when the CSV
// takes standard output). A file that cannot be read, or holds nothing to play, is
// reported and skipped. A CSV file replaces the old one only once it is complete.
// Returns the exit status: 0, or 2 when a file was skipped or the CSV file could
// not be written; standard output is the caller's to check.
int ExecutaPartidas(const OpcoesSimulador& opcoes);

// Where --csv goes: standard output, the file opened here in arquivo, or nowhere
// without --csv. Nothing when the file is one of the run's files or cannot be
// written, once that is said on standard error.
std::optional<std::ostream*> DestinoDoCsv(const OpcoesSimulador& opcoes, std::optional<TArquivoSubstituto>& arquivo);

}  // namespace tardomil
