// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tardomil {

// Undo and redo over the configuration text. Each change is one step, except typing:
// keys typed one after another make one step until a line is added or removed, so
// that undo takes back a line's worth of typing rather than one letter.
class THistoricoTexto {
public:
    using Linhas = std::vector<std::string>;

    enum class Mudanca {
        Digitacao,  // the user typed in the text area
        Edicao,     // an edit on the field, a file or an example opened, the text cleared
    };

    // Steps kept; the oldest go first.
    static constexpr size_t Passos = 200;

    // The text changed from antes to depois; no step when they are the same.
    void Muda(const Linhas& antes, const Linhas& depois, Mudanca mudanca);
    // The text before the latest step, given the text now; nothing when there is none.
    std::optional<Linhas> Desfaz(const Linhas& atual);
    std::optional<Linhas> Refaz(const Linhas& atual);
    bool PodeDesfazer() const { return !desfazer_.empty(); }
    bool PodeRefazer() const { return !refazer_.empty(); }

private:
    std::optional<Linhas> Volta(std::vector<Linhas>& de, std::vector<Linhas>& para, const Linhas& atual);

    std::vector<Linhas> desfazer_;
    std::vector<Linhas> refazer_;
    bool digitando_ = false;
};

}  // namespace tardomil
