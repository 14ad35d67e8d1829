// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/historico_texto.h"

#include <utility>

namespace tardomil {

// Keeps whole copies of the text on two stacks, one for undo and one for redo. Muda stores the
// text before a change, unless typing goes on with the same number of lines, when the copy already
// on top serves the whole run. A real change empties the redo stack. Desfaz and Refaz hand over
// the top copy and put the current text on the opposite stack.
void THistoricoTexto::Muda(const Linhas& antes, const Linhas& depois, Mudanca mudanca) {
    if (antes == depois) return;
    const bool digitacao = mudanca == Mudanca::Digitacao;
    const bool continua = digitacao && digitando_ && antes.size() == depois.size() && !desfazer_.empty();
    if (!continua) {
        desfazer_.push_back(antes);
        if (desfazer_.size() > Passos) desfazer_.erase(desfazer_.begin());
    }
    refazer_.clear();
    digitando_ = digitacao;
}

std::optional<THistoricoTexto::Linhas> THistoricoTexto::Desfaz(const Linhas& atual) {
    return Volta(desfazer_, refazer_, atual);
}

std::optional<THistoricoTexto::Linhas> THistoricoTexto::Refaz(const Linhas& atual) {
    return Volta(refazer_, desfazer_, atual);
}

// Undo and redo are one move between the two stacks, the text now going to the other.
std::optional<THistoricoTexto::Linhas> THistoricoTexto::Volta(std::vector<Linhas>& de, std::vector<Linhas>& para,
                                                              const Linhas& atual) {
    if (de.empty()) return std::nullopt;
    Linhas texto = std::move(de.back());
    de.pop_back();
    para.push_back(atual);
    // Ends the typing run, so the next key typed makes a step of its own.
    digitando_ = false;
    return texto;
}

}  // namespace tardomil
