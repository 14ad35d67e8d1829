// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace tardomil {

// Something worth saying about a configuration text that loads: a line the loader
// skips, lines it never reads, a thing placed off the field. Aviso marks what the
// writer most likely did not mean, as a first line without the count or a declared
// opponent without its line (which stops a match); the rest are notes.
struct TNota {
    bool Aviso = false;
    std::string Texto;

    bool operator==(const TNota&) const = default;
};

// The notes on the lines as the loader reads them, with the goalkeeper taking part
// only while "Ativar Goleiro" is checked. Nothing for a text that does not convert
// (its error says why) or for an empty one.
std::vector<TNota> NotasDaConfiguracao(const std::vector<std::string>& linhas, bool goleiroAtivado);

}  // namespace tardomil
