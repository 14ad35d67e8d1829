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

    // The values of line i (0 first) when it holds exactly quantos of them.
    std::optional<std::vector<int32_t>> Valores(size_t i, size_t quantos) const;

    // Moves the entity by whole cells; the goal moves with its whole mouth. False when
    // nothing moved: its line places nothing, or the goalkeeper would land on (0, 0),
    // which means no goalkeeper.
    bool Desloca(const EntidadeNaCena& entidade, int32_t dx, int32_t dy);
    // A standing opponent at the cell, declared in line 1; false when line 1 holds no
    // count to raise.
    bool AdicionaAdversario(int32_t X, int32_t Y);
    void RemoveAdversario(const EntidadeNaCena& adversario);
    void DefineVelocidade(const EntidadeNaCena& adversario, int32_t dx, int32_t dy);
    // The goalkeeper placed at the cell (moved there when there is one); false when
    // line 1 holds no count, so that nothing after it is read, or at (0, 0).
    bool PoeGoleiro(int32_t X, int32_t Y);
    // The goalkeeper's line back to "0 0", which means none.
    bool RemoveGoleiro();
    // A drag along the goal's column from row de to row ate: the end of the mouth
    // nearer de follows to ate and the other end stays, so the mouth never has fewer
    // than one row. False when line 5 places no goal or de is not on its column's
    // mouth.
    bool EstendeGol(int32_t de, int32_t ate);

private:
    void Escreve(size_t i, const std::vector<int32_t>& valores);
    int32_t NumAdversarios() const;

    std::vector<std::string> linhas_;
    bool goleiroAtivado_;
};

}  // namespace tardomil
