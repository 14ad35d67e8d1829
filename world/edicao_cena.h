// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tardomil {

// A thing on the field that a pointer can take hold of.
enum class TipoEntidade { Robo, Bola, Goleiro, Gol, Adversario };

// The thing and the configuration line that places it (0 first), which tells
// opponents apart even when a skipped line leaves their numbering with gaps.
struct EntidadeNaCena {
    TipoEntidade Tipo;
    size_t Linha;
};

// Edits a configuration text one entity at a time, as a drag on the field does: only
// the line of the edited entity changes (and the count of opponents when one is added
// or removed), so the user's other lines stay as typed. Reads the lines as the loader
// does; a line the loader would skip places nothing here either.
class TCenaEditavel {
public:
    // Raises the loader's conversion error for a value that does not convert.
    TCenaEditavel(std::vector<std::string> linhas, bool goleiroAtivado);

    const std::vector<std::string>& Linhas() const { return linhas_; }

    // What the field shows on top at the cell, in the loader's painting order.
    std::optional<EntidadeNaCena> EntidadeEm(int32_t X, int32_t Y) const;

    // Moves the entity by whole cells; the goal moves with its whole mouth.
    void Desloca(const EntidadeNaCena& entidade, int32_t dx, int32_t dy);
    // A standing opponent at the cell, declared in line 1; false when line 1 holds no
    // count to raise.
    bool AdicionaAdversario(int32_t X, int32_t Y);
    void RemoveAdversario(const EntidadeNaCena& adversario);
    void DefineVelocidade(const EntidadeNaCena& adversario, int32_t dx, int32_t dy);

private:
    // The values of line i when it holds exactly quantos of them.
    std::optional<std::vector<int32_t>> Valores(size_t i, size_t quantos) const;
    void Escreve(size_t i, const std::vector<int32_t>& valores);
    int32_t NumAdversarios() const;

    std::vector<std::string> linhas_;
    bool goleiroAtivado_;
};

}  // namespace tardomil
